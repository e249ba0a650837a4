#pragma once

namespace rechnomat::platform {

// The decimal separator of the user's numeric locale, the one that LC_ALL,
// LC_NUMERIC or LANG selects (the first one set), when it is exactly one
// character; "." otherwise, and for a locale that is not installed.
// Independent of the process's C locale, which it leaves alone.
char32_t ReadLocaleSeparator();

// The same rule for the locale of the given name ("pl_PL.UTF-8" gives ",").
char32_t LocaleSeparatorOf(const char* localeName);

}  // namespace rechnomat::platform
