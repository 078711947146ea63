#pragma once
#include <string>
#include <string_view>

namespace engine {

/// The device's language, as reported with analytics.
class Locale {
public:
    /// The English name of the device's preferred language ("English", "German", "Japanese"):
    /// the first of the system's preferred locales, or the LANG variable when the system names
    /// none; "English" when that language is not one we know.
    static std::string systemLanguage();

    /// The English name of the language of a locale code such as "de", "pt_BR.UTF-8" or "zh-Hant";
    /// "English" for an unknown code, "C" or "POSIX".
    static std::string languageName(std::string_view localeCode);
};

}  // namespace engine
