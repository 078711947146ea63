/*
 * Checks how a locale code becomes an English language name, and how the environment decides the
 * system language. The second test changes process-wide variables through scoped objects, so each
 * setting ends with its block.
 */
#include <gtest/gtest.h>

#include "platform/system/Locale.hpp"
#include "support/ScopedEnvironmentVariable.hpp"

using engine::Locale;

namespace {

TEST(Locale, NamesTheLanguageOfALocaleCodeInEnglish) {
    struct Case {
        const char* code;
        const char* name;
    };
    // Region, script, encoding and modifier do not change the name, and neither does upper case.
    // C, POSIX, an empty code, the unknown xx and a whole word such as english give English.
    for (const Case& c : {
             Case{"en", "English"},
             Case{"de_DE.UTF-8", "German"},
             Case{"pt-BR", "Portuguese"},
             Case{"zh_Hant_TW", "Chinese"},
             Case{"FR", "French"},
             Case{"sr@latin", "Serbian"},
             Case{"nb_NO", "Norwegian"},
             Case{"iw", "Hebrew"},
             Case{"C", "English"},
             Case{"POSIX", "English"},
             Case{"", "English"},
             Case{"xx_YY", "English"},
             Case{"english", "English"},
         }) {
        EXPECT_EQ(Locale::languageName(c.code), c.name) << '"' << c.code << '"';
    }
}

TEST(Locale, TheSystemLanguageFollowsTheUsersLocale) {
    // These variables can outrank LANG, so they are unset for the whole test; otherwise the
    // tester's own settings could decide the result.
    test::ScopedEnvironmentVariable all("LC_ALL", std::nullopt);
    test::ScopedEnvironmentVariable messages("LC_MESSAGES", std::nullopt);
    test::ScopedEnvironmentVariable language("LANGUAGE", std::nullopt);
    {
        test::ScopedEnvironmentVariable lang("LANG", "de_DE.UTF-8");
        EXPECT_EQ(Locale::systemLanguage(), "German");
    }
    {
        test::ScopedEnvironmentVariable lang("LANG", "C.UTF-8");
        EXPECT_EQ(Locale::systemLanguage(), "English");
    }
    test::ScopedEnvironmentVariable lang("LANG", std::nullopt);
    EXPECT_EQ(Locale::systemLanguage(), "English");
}

}  // namespace
