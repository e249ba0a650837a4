#include "ui/controls/SpeedButton.h"

#include <QPainter>

#include "ui/controls/Hint.h"

namespace rechnomat::ui {

TSpeedButton::TSpeedButton(QWidget* parent, const TFontSpec& font) : QAbstractButton(parent), font_(font)
{
    setFocusPolicy(Qt::NoFocus);
}

void TSpeedButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawButtonFace(painter, rect(), isDown());
    const QRect caption = isDown() ? rect().translated(1, 1) : rect();
    DrawText(painter, caption, text(), font_, Qt::AlignCenter);
}

bool TSpeedButton::event(QEvent* event)
{
    return ShowHint(*this, *event) || QAbstractButton::event(event);
}

}  // namespace rechnomat::ui
