/*
 * Checks an address, then hands it to SDL or, headless, only logs it. The check comes before the
 * mode is looked at, so both modes refuse the same addresses. A refused or failed request leaves
 * the remembered address as it was.
 */
#include "platform/system/WebBrowser.hpp"

#include <algorithm>
#include <array>

#include <SDL.h>

#include "platform/base/Log.hpp"

namespace engine {
namespace {

constexpr std::array<std::string_view, 2> kWebSchemes{"http://", "https://"};

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The prefix must be in lower case already, since only the text is lowered.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) { return p == lowerAscii(t); });
}

bool isSpaceOrControl(char c) {
    // Where char is signed, bytes from 0x80 up would be negative and count as control characters.
    const auto code = static_cast<unsigned char>(c);
    return code <= 0x20 || code == 0x7F;
}

}  // namespace

bool WebBrowser::isWebAddress(std::string_view url) {
    if (std::any_of(url.begin(), url.end(), isSpaceOrControl)) return false;
    return std::any_of(kWebSchemes.begin(), kWebSchemes.end(), [url](std::string_view scheme) {
        if (!startsWithIgnoringCase(url, scheme)) return false;
        const std::string_view rest = url.substr(scheme.size());
        return !rest.empty() && rest.front() != '/';
    });
}

bool WebBrowser::openUrl(const std::string& url) {
    if (!isWebAddress(url)) {
        Log::warning("Refused to open \"{}\": only http and https web pages are opened", url);
        return false;
    }
    if (mode_ == Mode::Headless) {
        Log::info("Web page {} (headless: not opened)", url);
        lastOpened_ = url;
        return true;
    }
    // Zero means the request was handed over, not that the page loaded.
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::warning("Could not open the web page {}: {}", url, SDL_GetError());
        return false;
    }
    Log::info("Opened the web page {}", url);
    lastOpened_ = url;
    return true;
}

}  // namespace engine
