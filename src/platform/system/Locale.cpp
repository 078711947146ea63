#include "platform/system/Locale.hpp"

#include <array>
#include <cstdlib>
#include <utility>

#include <SDL.h>

namespace engine {
namespace {

constexpr std::string_view kFallbackLanguage = "English";

// ISO 639-1 codes (and the old codes some systems still report) with the language's English name.
constexpr auto kLanguages = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"af", "Afrikaans"}, {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},  {"ca", "Catalan"},
    {"cs", "Czech"},     {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},      {"en", "English"},
    {"es", "Spanish"},   {"et", "Estonian"},   {"eu", "Basque"},     {"fa", "Persian"},    {"fi", "Finnish"},
    {"fo", "Faroese"},   {"fr", "French"},     {"he", "Hebrew"},     {"iw", "Hebrew"},     {"hi", "Hindi"},
    {"hr", "Croatian"},  {"hu", "Hungarian"},  {"id", "Indonesian"}, {"in", "Indonesian"}, {"is", "Icelandic"},
    {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},
    {"ms", "Malay"},     {"nb", "Norwegian"},  {"nn", "Norwegian"},  {"no", "Norwegian"},  {"nl", "Dutch"},
    {"pl", "Polish"},    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},    {"sk", "Slovak"},
    {"sl", "Slovenian"}, {"sr", "Serbian"},    {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},
    {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"},
});

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The language part of a locale code: the letters before "_", "-", "." or "@", in lower case.
std::string languageCode(std::string_view localeCode) {
    std::string code;
    for (const char c : localeCode) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        code.push_back(lowerAscii(c));
    }
    return code;
}

// The English name of the language of `localeCode`, or nullptr when we do not know it.
const std::string_view* findName(std::string_view localeCode) {
    const std::string code = languageCode(localeCode);
    for (const auto& [key, name] : kLanguages)
        if (key == code) return &name;
    return nullptr;
}

// The language of the system's first preferred locale, or empty when the system names none.
std::string preferredLocaleCode() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string code = locales && locales->language ? locales->language : "";
    SDL_free(locales);
    return code;
}

}  // namespace

std::string Locale::languageName(std::string_view localeCode) {
    const std::string_view* name = findName(localeCode);
    return std::string(name ? *name : kFallbackLanguage);
}

std::string Locale::systemLanguage() {
    if (const std::string code = preferredLocaleCode(); !code.empty()) return languageName(code);
    const char* lang = std::getenv("LANG");
    return languageName(lang ? lang : "");
}

}  // namespace engine
