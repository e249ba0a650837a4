#include "LocaleSeparator.h"

namespace rechnomat {

namespace {
char32_t separatorSetting = U'.';
}

char32_t LocaleSeparator()
{
    return separatorSetting;
}

void SetLocaleSeparator(char32_t separator)
{
    separatorSetting = separator;
}

}  // namespace rechnomat
