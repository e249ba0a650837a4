#pragma once

#include "ui/accessibility/Accessibility.h"
#include "ui/controls/Panel.h"

namespace rechnomat::ui {

// The memory indicator: a small red mark in the display's corner while a
// memory is held. Without one it stays in its place undrawn, so that a
// screen reader always finds it, reading "Pamięć: zajęta" or "Pamięć:
// pusta". It lets the mouse through to the display beneath.
class TMemoryIndicator : public TPanel, public TSpokenText {
public:
    explicit TMemoryIndicator(QWidget* parent);

    bool Held() const { return held_; }
    void SetHeld(bool held);

    QString SpokenText() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool held_ = false;
};

}  // namespace rechnomat::ui
