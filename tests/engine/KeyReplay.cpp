#include "tests/engine/KeyReplay.h"

#include <gtest/gtest.h>

#include "engine/Exceptions.h"
#include "engine/KeyNames.h"
#include "engine/NumberText.h"
#include "engine/Utf8.h"

namespace rechnomat::test {

TKeyReplay::TKeyReplay(char32_t separator) : calculator_(window_, separator)
{
    calculator_.StartUp();
}

TKeyReplay& TKeyReplay::Keys(std::string_view keys)
{
    while (!keys.empty()) {
        const std::size_t end = std::min(keys.find(' '), keys.size());
        const std::string_view name = keys.substr(0, end);
        keys.remove_prefix(std::min(end + 1, keys.size()));
        if (name.empty())
            continue;
        const auto key = KeyNamed(name);
        if (!key) {
            ADD_FAILURE() << "no key named " << name;
            continue;
        }
        try {
            key(calculator_);
        } catch (const ECalcError& failure) {
            reports_.push_back(ReportText(failure.Message()));
        }
    }
    return *this;
}

TKeyReplay& TKeyReplay::Paste(std::string_view text)
{
    if (!calculator_.Paste(FromUtf8(text).value()))
        ++bells_;
    return *this;
}

TKeyReplay& TKeyReplay::ChangeSeparator(char32_t separator)
{
    calculator_.ChangeSeparator(separator);
    return *this;
}

std::string TKeyReplay::Field(std::string_view name) const
{
    const TRegisters& r = calculator_.Registers();
    if (name == "display")
        return window_.display ? ToUtf8(*window_.display) : "(never shown)";
    if (name == "keypad")
        return !window_.keypadEnabled ? "(never shown)" : *window_.keypadEnabled ? "enabled" : "locked";
    if (name == "indicator")
        return !window_.memoryIndicatorShown ? "(never shown)" : *window_.memoryIndicatorShown ? "shown" : "hidden";
    if (name == "PrevVal")
        return ToUtf8(ValueToText(r.PrevVal, r.DecSep));
    if (name == "LastVal")
        return ToUtf8(ValueToText(r.LastVal, r.DecSep));
    if (name == "Memo")
        return ToUtf8(ValueToText(r.Memo, r.DecSep));
    if (name == "LAction")
        return r.LAction == TOperator::None ? "(none)" : ToUtf8(std::u32string(1, SymbolOf(r.LAction)));
    if (name == "LButton")
        return std::string(NameOf(r.LButton));
    if (name == "bells")
        return std::to_string(bells_);
    if (name == "reports") {
        std::string joined;
        for (const std::string& report : reports_)
            joined += (joined.empty() ? "" : " | ") + report;
        return joined.empty() ? "(none)" : joined;
    }
    ADD_FAILURE() << "no field " << name;
    return {};
}

}  // namespace rechnomat::test
