#pragma once

#include <QString>

#include <optional>

namespace rechnomat::ui {

// What one key, click or paste did to what a screen reader tells: the
// display's new text, if the calculator set one, and the memory
// indicator's new spoken text, if its state changed.
struct TSpokenChanges {
    std::optional<QString> display = std::nullopt;
    std::optional<QString> memory = std::nullopt;
    // A typed character the calculator took (a digit, the separator, an
    // operator), and whether it went into the number on the display.
    std::optional<QString> typed = std::nullopt;
    bool typedIntoNumber = false;
    // A key held the focus, which takes typing as a text field does: the
    // screen reader echoes the typed character by its own settings.
    bool keyHeldFocus = false;
    // The focus moved, so the screen reader tells the control that took it,
    // with the display (the error state's start and end).
    bool focusMoved = false;
    // The input was Page Up or Page Down, which screen readers take in a
    // text field for paging through its lines.
    bool paging = false;
};

// What the screen reader is told after the input, before the memory
// indicator's change (e.g. "Pamięć: zajęta"): the character typed into the
// key with the focus, to echo as it echoes typing; then the display's text
// (e.g. "37,5") where it would not otherwise hear it (a digit typed into a
// number is that echo). Empty if nothing.
std::optional<QString> EchoedEntry(const TSpokenChanges& changes);
std::optional<QString> SpokenDisplayChange(const TSpokenChanges& changes);

// What the focused control's line (ui/accessibility/FocusLine.h) reads in
// front of the character echoed: the number on the display without it,
// where it went into the number ("12" before "5" of "125", nothing before
// the first digit of a number), else the display an operator follows
// ("37,5" before "+"). `display`: the display's text after the input, in
// its spoken form.
QString LineBeforeEcho(const TSpokenChanges& changes, const QString& display);

// What the line shows in place of what it held, with no echo: the last of
// the texts spoken of a change (the memory's state after the display's).
std::optional<QString> ToldOnLine(const TSpokenChanges& changes);

}  // namespace rechnomat::ui
