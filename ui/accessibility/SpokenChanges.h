#pragma once

#include <QString>

#include <optional>

namespace rechnomat::ui {

// What one key, click or paste did to what a screen reader tells: the
// display's new text, if the calculator set one, and the memory
// indicator's new spoken text, if its state changed.
struct TSpokenChanges {
    std::optional<QString> display;
    std::optional<QString> memory;
    // A digit or the separator typed into the display: the screen reader's
    // own echo of the key already says it.
    bool typedEntry = false;
    // The focus moved, so the screen reader tells the control that took it,
    // with the display (the error state's start and end).
    bool focusMoved = false;
};

// The display's text as it is best heard: an error text's dash is a pause,
// not a minus ("ERROR, DIVIDE ERROR"); a number is read as shown.
QString SpokenDisplay(const QString& display);

// What to say of the display after the input, before the memory
// indicator's change: its text (e.g. "37,5") where a screen reader would
// not otherwise hear it; empty if nothing.
std::optional<QString> SpokenDisplayChange(const TSpokenChanges& changes);

}  // namespace rechnomat::ui
