#pragma once

namespace rechnomat {

// The decimal separator of the user's locale: one setting for the whole
// process, read by both number conversions at every call. "." until start-up
// sets it.
char32_t LocaleSeparator();
void SetLocaleSeparator(char32_t separator);

}  // namespace rechnomat
