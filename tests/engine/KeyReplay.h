#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Calculator.h"
#include "engine/RecordingWindow.h"

namespace rechnomat::test {

// A freshly started calculator that replays keys named as in KeyNames.h,
// separated by spaces. Failures that escape a key are kept as the
// unhandled error report would show them.
class TKeyReplay {
public:
    explicit TKeyReplay(char32_t separator = U',');

    TKeyReplay& Keys(std::string_view keys);
    // Pastes a UTF-8 text; a text that holds no number rings the bell.
    TKeyReplay& Paste(std::string_view text);
    // The locale's separator changes.
    TKeyReplay& ChangeSeparator(char32_t separator);

    // "display", "keypad" (enabled/locked), "indicator" (shown/hidden),
    // "PrevVal", "LastVal", "Memo" (as display texts), "LAction" ((none)
    // for a space), "LButton", "reports" (joined by " | ", or (none)),
    // "bells" (how many).
    std::string Field(std::string_view name) const;

private:
    TRecordingWindow window_;
    TCalculator calculator_;
    std::vector<std::string> reports_;
    int bells_ = 0;
};

}  // namespace rechnomat::test
