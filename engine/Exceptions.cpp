#include "Exceptions.h"

#include "Utf8.h"

namespace rechnomat {

EConvertError::EConvertError(std::u32string_view text)
    : ECalcError("'" + ToUtf8(text) + "' is not a valid floating point value")
{
}

}  // namespace rechnomat
