#include "ui/controls/PushButton.h"

#include <QPainter>

#include "ui/controls/Hint.h"

namespace rechnomat::ui {

TButton::TButton(QWidget* parent, const TFontSpec& font) : QAbstractButton(parent), font_(font)
{
    setFocusPolicy(Qt::ClickFocus);
}

void TButton::SetDefaultFrame(bool framed)
{
    if (framed != defaultFrame_) {
        defaultFrame_ = framed;
        update();
    }
}

void TButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect face = rect();
    if (defaultFrame_) {
        painter.setPen(Colors::DarkShadow);
        painter.drawRect(face.adjusted(0, 0, -1, -1));
        face.adjust(1, 1, -1, -1);
    }
    if (isDown()) {
        // A pressed push button is flat: a shadow line inside the frame.
        painter.fillRect(face, Colors::BtnFace);
        painter.setPen(Colors::BtnShadow);
        painter.drawRect(face.adjusted(0, 0, -1, -1));
    } else {
        DrawButtonFace(painter, face, false);
    }
    const QRect caption = isDown() ? rect().translated(1, 1) : rect();
    DrawText(painter, caption, text(), font_, Qt::AlignCenter);
    if (hasFocus()) {
        QPen dots(Colors::WindowText, 1, Qt::DotLine);
        painter.setPen(dots);
        painter.drawRect(face.adjusted(2, 2, -3, -3));
    }
}

bool TButton::event(QEvent* event)
{
    return ShowHint(*this, *event) || QAbstractButton::event(event);
}

}  // namespace rechnomat::ui
