/*
 * Checks the decimal separator of a named locale, then the one picked through the environment,
 * where LC_ALL goes before LC_NUMERIC and LC_NUMERIC before LANG.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/LocaleDecimalSeparator.h"

// The locales named here are built for the tests into LOCPATH.
namespace rechnomat::platform {
namespace {

TEST(LocaleSeparator, IsTheNamedLocalesSingleCharacter)
{
    EXPECT_EQ(LocaleSeparatorOf("C"), U'.');
    EXPECT_EQ(LocaleSeparatorOf("pl_PL.UTF-8"), U',');
    EXPECT_EQ(LocaleSeparatorOf("ps_AF.UTF-8"), U'\u066B') << "one character in two bytes";
    EXPECT_EQ(LocaleSeparatorOf("xx_XX.UTF-8"), U'.') << "a locale that is not installed";
}

struct Environment {
    const char* lcAll;
    const char* lcNumeric;
    const char* lang;
    char32_t separator;
};

void Set(const char* variable, const char* value)
{
    // An empty string in a row means that the variable is unset, not set to nothing.
    if (*value == '\0')
        unsetenv(variable);
    else
        setenv(variable, value, 1);
}

TEST(LocaleSeparator, FollowsTheEnvironmentsPrecedence)
{
    // In the last three rows a weaker variable names a locale with another separator, so a wrong
    // order would show.
    const Environment cases[] = {
        {"", "", "", U'.'},
        {"", "", "pl_PL.UTF-8", U','},
        {"", "pl_PL.UTF-8", "C", U','},
        {"C", "pl_PL.UTF-8", "pl_PL.UTF-8", U'.'},
        {"pl_PL.UTF-8", "C", "C", U','},
    };
    for (const Environment& e : cases) {
        // All three are set or removed each time, so nothing carries over from the row before.
        Set("LC_ALL", e.lcAll);
        Set("LC_NUMERIC", e.lcNumeric);
        Set("LANG", e.lang);
        EXPECT_EQ(ReadLocaleSeparator(), e.separator) << e.lcAll << "|" << e.lcNumeric << "|" << e.lang;
    }
}

}  // namespace
}  // namespace rechnomat::platform
