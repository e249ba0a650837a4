#pragma once

#include <QString>

class QWidget;

namespace rechnomat::ui {

// A control that draws its own text: a screen reader reads it as a static
// text with this name.
class TSpokenText {
public:
    virtual QString SpokenText() const = 0;
    // False for a control whose text is already read as part of another's:
    // it is left out of what a screen reader sees.
    virtual bool IsSpoken() const { return true; }

protected:
    ~TSpokenText() = default;
};

// A window whose state a screen reader tells with the key that has the
// focus: the main window's display, so that reading the focused key (or
// "where am I") gives the value.
class TSpokenState {
public:
    virtual QString SpokenState() const = 0;

protected:
    ~TSpokenState() = default;
};

// Makes the window's controls readable by screen readers: the spoken
// controls as static texts, the containers without their unspoken
// children, the main window as a window, and keys that belong to no window
// out of sight altogether. A key is named with its keyboard equivalent in
// words, from the bracketed part of its hint ("Procent, klawisz Page Up");
// while it has the focus, its description is its window's spoken state
// ("37,5"). The texts of a dialog label it, and its description reads them.
// Once, after the application object exists.
void InstallAccessibleInterfaces();

// Tells screen readers that the spoken text of `control` has changed.
void AnnounceNameChange(QWidget& control);

// Has screen readers speak `text` once, now, whatever has the focus in
// `window`: an announcement, or with toolkits that lack those, a
// notification of the window that appears.
void Announce(QWidget& window, const QString& text);

// Has screen readers speak the window's new spoken state once, now. Where
// the focused key's description tells that state, its change is told as
// that description's change, so that a reader that keeps descriptions has
// the new one when the user asks what has the focus.
void AnnounceState(QWidget& window, const QString& state);

}  // namespace rechnomat::ui
