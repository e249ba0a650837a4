#pragma once

#include <QAbstractButton>

#include "ui/look/ClassicLook.h"

namespace rechnomat::ui {

// A key of the keypad: a raised face that sinks while pressed, with the
// caption one pixel right and down. It clicks on release over the key
// (the second press of a double click too) and never takes the focus.
class TSpeedButton : public QAbstractButton {
public:
    TSpeedButton(QWidget* parent, const TFontSpec& font);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    TFontSpec font_;
};

}  // namespace rechnomat::ui
