/*
 * Tests which addresses the browser object accepts and what a call leaves behind: the last opened
 * address, and a log line for an opened page or a refusal. Pages are opened in headless mode only,
 * so running the tests starts no real browser.
 */
#include <gtest/gtest.h>

#include "platform/base/Log.hpp"
#include "platform/base/LogRecorder.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/system/WebBrowser.hpp"

using engine::Log;
using engine::WebBrowser;

namespace {

TEST(WebBrowser, HeadlessRemembersAndLogsTheOpenedPage) {
    WebBrowser browser(WebBrowser::Mode::Headless);
    EXPECT_EQ(browser.lastOpened(), "");
    engine::LogRecorder logged;

    EXPECT_TRUE(browser.openUrl("https://deadrise.example/privacy"));
    EXPECT_EQ(browser.lastOpened(), "https://deadrise.example/privacy");
    EXPECT_TRUE(logged.contains(Log::Level::Info, "https://deadrise.example/privacy"));
}

TEST(WebBrowser, OpensOnlyWebAddresses) {
    for (const char* url :
         {"https://deadrise.example/terms", "http://deadrise.example", "HTTPS://Deadrise.example/a?b=c"}) {
        WebBrowser browser(WebBrowser::Mode::Headless);
        EXPECT_TRUE(browser.openUrl(url)) << url;
        // The address is remembered exactly as given, with HTTPS still in upper case.
        EXPECT_EQ(browser.lastOpened(), url);
    }
    for (const char* url :
         {"", "file:///etc/passwd", "javascript:alert(1)", "mailto:someone@deadrise.example", "ftp://deadrise.example",
          "steam://run/1", "/usr/bin/xterm", "https://", "http:///etc/passwd", "httpx://deadrise.example",
          " https://deadrise.example", "https://deadrise.example/a b", "https://deadrise.example\n--help"}) {
        WebBrowser browser(WebBrowser::Mode::Headless);
        // An accepted page comes first, so that a refusal must leave a known address in place. The
        // recorder is created after it and holds just what the refused address logs.
        browser.openUrl("https://deadrise.example/before");
        engine::LogRecorder logged;
        EXPECT_FALSE(browser.openUrl(url)) << '"' << url << '"';
        EXPECT_EQ(browser.lastOpened(), "https://deadrise.example/before") << "a refused address is not remembered";
        EXPECT_TRUE(logged.contains(Log::Level::Warning, "only http and https")) << url;
    }
}

TEST(WebBrowser, TheScenesBrowserStartsHeadlessAndIsShared) {
    engine::Scene scene;
    WebBrowser& browser = scene.system<WebBrowser>();
    EXPECT_EQ(browser.mode(), WebBrowser::Mode::Headless) << "nothing opens from a test or a headless run";
    EXPECT_TRUE(browser.openUrl("https://deadrise.example/terms"));
    EXPECT_EQ(scene.system<WebBrowser>().lastOpened(), "https://deadrise.example/terms");
    // The switch to System comes after the last openUrl. The next lookup sees it because both
    // lookups reach the same browser.
    browser.setMode(WebBrowser::Mode::System);
    EXPECT_EQ(scene.system<WebBrowser>().mode(), WebBrowser::Mode::System);
}

}  // namespace
