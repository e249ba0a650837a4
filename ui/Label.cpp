/*
 * Keeps one caption for both painting and speech: SetCaption stores, repaints and announces it,
 * and SpokenText puts before it the title another label lent through SpeakAsTitleOf.
 */
#include "Label.h"

#include <QFontMetrics>
#include <QPainter>

namespace rechnomat::ui {

TLabel::TLabel(QWidget* parent, const TFontSpec& font, const QColor& color, Sizing sizing, Qt::Alignment alignment)
    : QWidget(parent), font_(font), color_(color), sizing_(sizing), alignment_(alignment)
{
}

void TLabel::SetCaption(const QString& caption)
{
    if (caption == caption_)
        return;  // the timer sets the same texts every second: no repaint for them
    caption_ = caption;
    // Only the width follows the text; the left edge and the height stay.
    if (sizing_ == AutoSize)
        resize(QFontMetrics(font_.Font()).horizontalAdvance(caption_), height());
    update();
    if (IsSpoken())
        AnnounceNameChange(*this);
}

void TLabel::SetSpokenTitle(const QString& title)
{
    spokenTitle_ = title;
    AnnounceNameChange(*this);
}

// Hands over the caption as it is now: a later SetCaption here does not reach `value`.
void TLabel::SpeakAsTitleOf(TLabel& value)
{
    spokenAsTitle_ = true;
    value.SetSpokenTitle(caption_);
}

// A blank caption reads as nothing.
QString TLabel::SpokenText() const
{
    return (spokenTitle_ + u' ' + caption_).trimmed();
}

void TLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), color_);
    DrawText(painter, rect(), caption_, font_, alignment_ | Qt::AlignTop);
}

}  // namespace rechnomat::ui
