#pragma once

#include <string>

#include "engine/Calculator.h"

namespace rechnomat {

// A window that only remembers what the calculator last showed in it: for
// driving the calculator without a real window (the console tool, tests).
class TRecordingWindow : public TCalculatorWindow {
public:
    std::u32string display = U"0";
    bool keypadEnabled = true;
    bool memoryIndicatorShown = false;

    void ShowDisplayText(const std::u32string& text) override { display = text; }
    void EnableKeypad(bool enabled) override { keypadEnabled = enabled; }
    void ShowMemoryIndicator(bool shown) override { memoryIndicatorShown = shown; }
};

}  // namespace rechnomat
