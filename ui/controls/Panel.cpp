#include "ui/controls/Panel.h"

#include <QPainter>

namespace rechnomat::ui {

TPanel::TPanel(QWidget* parent, Bevel bevel, const QColor& color, const QString& caption)
    : QWidget(parent), bevel_(bevel), color_(color), caption_(caption)
{
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), color_);
    DrawBevel(painter, rect(), bevel_ == Raised);
    // Clipped to the panel: on the memory indicator a few pixels of it show.
    DrawText(painter, rect(), caption_, Fonts::Window, Qt::AlignCenter);
}

}  // namespace rechnomat::ui
