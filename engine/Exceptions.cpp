#include "engine/Exceptions.h"

#include "engine/Utf8.h"

namespace rechnomat {

EConvertError::EConvertError(std::u32string_view text)
    : ECalcError("'" + ToUtf8(text) + "' is not a valid floating point value")
{
}

std::string ReportText(std::string_view message)
{
    std::string text(message);
    // A UTF-8 message ending in a character beyond ASCII ends in a byte
    // above 0x7F, and that character's code is above 0x2E too.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

std::string ReportTextOf(const std::exception& failure)
{
    const auto* calculatorFailure = dynamic_cast<const ECalcError*>(&failure);
    return ReportText(calculatorFailure != nullptr ? calculatorFailure->Message() : failure.what());
}

}  // namespace rechnomat
