#pragma once
#include <string>
#include <string_view>

namespace engine {

class Scene;

/// Opens web pages (the privacy policy, the terms of service) in the device's browser.
///
/// Only http and https addresses are opened: the addresses come from settings files, and any
/// other scheme (file:, a custom handler) could start a program. Headless, nothing is opened, but
/// the request is logged and remembered so that tests can see it.
///
/// A scene keeps one (`scene.system<WebBrowser>()`); it starts headless, and the window app
/// switches it to the system's browser.
class WebBrowser {
public:
    enum class Mode {
        System,    ///< through the desktop's browser
        Headless,  ///< log and remember only
    };

    explicit WebBrowser(Mode mode) : mode_(mode) {}
    /// The scene's browser: headless until told otherwise.
    explicit WebBrowser(Scene& /*scene*/) : mode_(Mode::Headless) {}

    /// Opens `url`. True when the page was opened (headless: when it would have been); false when
    /// the address is refused or the system could not open it, with a warning in the log.
    bool openUrl(const std::string& url);

    /// The last address that was opened (or would have been, headless); empty before the first.
    const std::string& lastOpened() const { return lastOpened_; }
    Mode mode() const { return mode_; }
    void setMode(Mode mode) { mode_ = mode; }

    /// True for an http or https address with a host part and no spaces or control characters.
    static bool isWebAddress(std::string_view url);

private:
    Mode mode_;
    std::string lastOpened_;
};

}  // namespace engine
