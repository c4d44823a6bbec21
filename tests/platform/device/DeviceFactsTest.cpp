/*
 * Checks which environment variables decide the language and country of DeviceFacts. Each case
 * sets the variables anew, builds the facts and compares both fields.
 */
#include "platform/device/DeviceFacts.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

TEST(DeviceFacts, TakesLanguageAndCountryFromTheLocale) {
    struct Case {
        const char* all;
        const char* lang;
        const char* wishes;
        const char* language;
        const char* country;
    };
    // A filled LC_ALL beats LANG. The first entry of LANGUAGE replaces the language but leaves the
    // country alone, so "ar:fr_FR" with en_GB gives "ar" and "GB". Under the C locale LANGUAGE is
    // ignored and the result is "en" without a country.
    const Case cases[] = {
        {"", "pt_BR.UTF-8", "", "pt", "BR"},
        {"ja_JP", "de_DE@euro", "", "ja", "JP"},
        {"", "en_GB.UTF-8", "ar:fr_FR", "ar", "GB"},
        {"", "C.UTF-8", "fr", "en", ""},
        {"", "", "", "en", ""},
    };
    ScopedEnvironment environment;
    // LC_MESSAGES ranks between LC_ALL and LANG, so a value from the machine running the test
    // could change the results.
    environment.set("LC_MESSAGES", nullptr);
    for (const Case& each : cases) {
        environment.set("LC_ALL", each.all);
        environment.set("LANG", each.lang);
        environment.set("LANGUAGE", each.wishes);
        const auto facts = platform::DeviceFacts::ofThisMachine();
        EXPECT_EQ(facts.language, each.language) << each.lang;
        EXPECT_EQ(facts.country, each.country) << each.lang;
    }
}
