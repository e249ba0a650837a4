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
    // it is listed among no control's children.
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
    // The control that shows the state (the display).
    virtual QWidget& StateDisplay() const = 0;

protected:
    ~TSpokenState() = default;
};

// A text as it is best heard: a dash between words is a pause, not a minus
// ("ERROR, DIVIDE ERROR", "Rechnomat, Amperix"); a number is read as shown
// ("-1,5E-7").
QString SpokenForm(const QString& text);

// Makes the window's controls readable by screen readers: the spoken
// controls as static texts, the containers without their unspoken
// children, the main window as a window, and keys that belong to no window
// out of sight altogether. A key is a button with its accessible name;
// while it has the focus, its description is its window's spoken state
// ("37,5"), and with Qt 6.4 the control that shows the state labels it. A
// window's title is read in its spoken form. The texts of a dialog label
// it, and the dialog's summary (ReadWhenShown) reads them. Every place is
// given in the screen's device pixels (ui/accessibility/ScreenPixels.h); a
// control that lies wholly outside what its window shows (a diagnostic row
// below a short window) is not showing.
// Once, after the application object exists.
void InstallAccessibleInterfaces();

// Has screen readers read `summary` when `dialog` opens, after its title,
// rather than picking out the longer of its texts on their own: a text of
// the dialog that is not drawn and reads in no review of it.
void ReadWhenShown(QWidget& dialog, const QString& summary);

// Tells screen readers which of the window's controls now show and which
// no longer do: once the window shows, and after a change of its height.
void AnnounceShownControls(QWidget& window);

// Tells screen readers that the spoken text of `control` has changed.
void AnnounceNameChange(QWidget& control);

// Has screen readers speak `text` once, now, whatever has the focus in
// `window`: an announcement, or with toolkits that lack those, a
// notification of the window that appears.
void Announce(QWidget& window, const QString& text);

// Has screen readers speak the window's new spoken state once, now. Where
// the focused key's description tells that state, its change is told as
// that description's change, so that a reader that keeps descriptions has
// the new one when the user asks what has the focus; where the focused
// text reads it, that text's change of name has told it (with toolkits
// that tell name changes whole).
void AnnounceState(QWidget& window, const QString& state);

}  // namespace rechnomat::ui
