#include "ui/controls/Label.h"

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
    if (sizing_ == AutoSize)
        SizeToCaption();
    update();
    if (IsSpoken())
        AnnounceNameChange(*this);
}

void TLabel::SetSpokenTitle(const QString& title)
{
    spokenTitle_ = title;
    AnnounceNameChange(*this);
}

void TLabel::SpeakAsTitleOf(TLabel& value)
{
    spokenAsTitle_ = true;
    value.SetSpokenTitle(caption_);
}

// A blank caption reads as nothing.
QString TLabel::SpokenText() const
{
    return (spokenTitle_ + u' ' + SpokenForm(caption_)).trimmed();
}

void TLabel::SizeToCaption()
{
    QRect place = geometry();
    const int width = TextWidth(caption_, font_);
    if (alignment_ & Qt::AlignHCenter)
        place.moveLeft(place.left() + (place.width() - width) / 2);
    place.setWidth(width);
    setGeometry(place);
}

void TLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), color_);
    QRect room = rect() & parentWidget()->rect().translated(-pos());
    if (TextWidth(caption_, font_, PixelRatio(painter)) > room.width())
        room = room.marginsRemoved(contentsMargins());
    DrawText(painter, room, caption_, font_, alignment_ | Qt::AlignTop, TOverflow::Narrow);
}

}  // namespace rechnomat::ui
