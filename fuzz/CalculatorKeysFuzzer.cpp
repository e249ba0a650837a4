// Any sequence of the calculator's keys from a cleared calculator: no
// failure leaves a key but the calculator's own, and after every key the
// display and the registers hold what the window can show.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/Calculator.h"
#include "engine/Exceptions.h"
#include "engine/KeyNames.h"
#include "engine/RecordingWindow.h"
#include "fuzz/Require.h"
#include "fuzz/Separators.h"

namespace {

using namespace rechnomat;
using fuzz::Require;

using TKey = std::function<void(TCalculator&)>;

constexpr std::array<std::string_view, 24> KeyNames = {
    "0", "1", "2", "3", "4", "5",      "6", "7", "8", "9",  "sep", "+/-",
    "<", "C", "+", "-", "x", "\u00F7", "/", "%", "=", ">M", "M+",  "M>",
};

const std::array<TKey, KeyNames.size()>& Keys()
{
    static const std::array<TKey, KeyNames.size()> keys = [] {
        std::array<TKey, KeyNames.size()> named;
        for (std::size_t i = 0; i < KeyNames.size(); ++i)
            named[i] = KeyNamed(KeyNames[i]);
        return named;
    }();
    return keys;
}

void RequireSoundState(const TCalculator& calculator, const TRecordingWindow& window, bool cleared)
{
    const std::u32string& display = calculator.DisplayText();
    Require(!display.empty() && display.size() <= 23, "the display shows 1 to 23 characters");
    Require(window.display == display && window.keypadEnabled == calculator.KeypadEnabled() &&
                window.memoryIndicatorShown == (calculator.Registers().Memo != 0),
            "the window shows the calculator's state");
    Require(!cleared || calculator.KeypadEnabled(), "the keypad is enabled after C");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const char32_t separator = fuzz::ConsumeSeparator(input);
    TRecordingWindow window;
    TCalculator calculator(window, separator);
    calculator.StartUp();
    while (input.remaining_bytes() > 0) {
        const std::size_t key = input.ConsumeIntegralInRange<std::size_t>(0, KeyNames.size() - 1);
        try {
            Keys()[key](calculator);
        } catch (const ECalcError&) {
            // What the window reports to the user; the calculator goes on.
        }
        RequireSoundState(calculator, window, KeyNames[key] == "C");
    }
    return 0;
}
