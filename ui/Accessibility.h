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

// Makes the window's controls readable by screen readers: the spoken
// controls as static texts, the containers without their unspoken
// children, the main window as a window, and keys that belong to no window
// out of sight altogether. Once, after the application object exists.
void InstallAccessibleInterfaces();

// Tells screen readers that the spoken text of `control` has changed.
void AnnounceNameChange(QWidget& control);

}  // namespace rechnomat::ui
