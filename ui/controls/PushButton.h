#pragma once

#include <QAbstractButton>

#include "ui/look/ClassicLook.h"

namespace rechnomat::ui {

// A push button ("=", "off", "C", the About dialog's "OK"): takes the focus
// when pressed with the mouse, clicks on release over it, and carries the
// default-button frame while it is the button Enter would press.
class TButton : public QAbstractButton {
public:
    TButton(QWidget* parent, const TFontSpec& font);

    void SetDefaultFrame(bool framed);
    bool HasDefaultFrame() const { return defaultFrame_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    TFontSpec font_;
    bool defaultFrame_ = false;
};

}  // namespace rechnomat::ui
