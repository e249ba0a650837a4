#include "ui/controls/CaptionBar.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "platform/window/WindowSystem.h"
#include "ui/controls/KeyboardMove.h"
#include "ui/controls/PopupMenu.h"
#include "ui/look/ClassicLook.h"

namespace rechnomat::ui {

namespace {

const TFontSpec CaptionFont{TFontSpec::Arial, 11, true, Colors::CaptionText};

}  // namespace

TCaptionBar::TCaptionBar(QWidget* window, const QString& caption) : QWidget(window), caption_(caption)
{
    windowMenu_ = new TPopupMenu(this);
    windowMenu_->setAccessibleName(QStringLiteral("Menu okna"));
    // Where the compositor places the window, the program cannot move it.
    if (platform::WindowSystemPlacesWindows()) {
        windowMenu_->AddItem(QStringLiteral("Przenieś"), {},
                             [this] { TKeyboardMove::Start(*this->window(), mapTo(this->window(), rect().center())); });
        windowMenu_->addSeparator();
    }
    windowMenu_->AddItem(QStringLiteral("Zamknij"), QKeySequence(Qt::ALT | Qt::Key_F4),
                         [this] { this->window()->close(); });
}

QRect TCaptionBar::CloseBox() const
{
    return QRect(width() - 15, 2, 13, 11);
}

void TCaptionBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient gradient(rect().topLeft(), rect().topRight());
    gradient.setColorAt(0, Colors::ActiveCaption);
    gradient.setColorAt(1, Colors::ActiveCaptionGradient);
    painter.fillRect(rect(), gradient);
    DrawText(painter, rect().adjusted(2, 0, -17, 0), caption_, CaptionFont, Qt::AlignLeft | Qt::AlignVCenter);

    const QRect box = CloseBox();
    DrawButtonFace(painter, box, closeBoxDown_);
    // The cross: two diagonals two pixels wide, 6 × 5 pixels.
    const QPoint origin = box.topLeft() + QPoint(3, 3) + (closeBoxDown_ ? QPoint(1, 1) : QPoint());
    painter.setPen(Colors::WindowText);
    for (int i = 0; i < 5; ++i) {
        painter.drawLine(origin + QPoint(i, i), origin + QPoint(i + 1, i));
        painter.drawLine(origin + QPoint(5 - i, i), origin + QPoint(6 - i, i));
    }
}

void TCaptionBar::contextMenuEvent(QContextMenuEvent* event)
{
    windowMenu_->popup(event->globalPos());
}

bool TCaptionBar::WindowKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (modifiers != Qt::AltModifier)
        return false;
    if (event.key() == Qt::Key_Space) {
        windowMenu_->popup(mapToGlobal(rect().bottomLeft() + QPoint(0, 1)));
        return true;
    }
    if (event.key() == Qt::Key_F4) {
        window()->close();
        return true;
    }
    return false;
}

void TCaptionBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (CloseBox().contains(event->position().toPoint())) {
        closeBoxPressed_ = closeBoxDown_ = true;
        update();
        return;
    }
    // The window manager moves the window where there is one; without one,
    // the window follows the mouse itself.
    if (window()->windowHandle() == nullptr || !window()->windowHandle()->startSystemMove()) {
        dragging_ = true;
        dragOffset_ = event->globalPosition().toPoint() - window()->pos();
    }
}

void TCaptionBar::mouseMoveEvent(QMouseEvent* event)
{
    if (closeBoxPressed_) {
        const bool over = CloseBox().contains(event->position().toPoint());
        if (over != closeBoxDown_) {
            closeBoxDown_ = over;
            update();
        }
    } else if (dragging_) {
        window()->move(event->globalPosition().toPoint() - dragOffset_);
    }
}

void TCaptionBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    dragging_ = false;
    if (closeBoxPressed_) {
        const bool close = CloseBox().contains(event->position().toPoint());
        closeBoxPressed_ = closeBoxDown_ = false;
        update();
        if (close)
            window()->close();
    }
}

}  // namespace rechnomat::ui
