#pragma once

#include <optional>
#include <string>

#include "engine/Calculator.h"

namespace rechnomat {

// A window that only remembers what the calculator last showed in it: for
// driving the calculator without a real window (the console tool, tests).
class TRecordingWindow : public TCalculatorWindow {
public:
    // Nothing until the calculator shows it.
    std::optional<std::u32string> display;
    std::optional<bool> keypadEnabled;
    std::optional<bool> memoryIndicatorShown;

    void ShowDisplayText(const std::u32string& text) override { display = text; }
    void EnableKeypad(bool enabled) override { keypadEnabled = enabled; }
    void ShowMemoryIndicator(bool shown) override { memoryIndicatorShown = shown; }
};

}  // namespace rechnomat
