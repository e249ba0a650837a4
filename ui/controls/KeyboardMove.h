#pragma once

#include <QObject>
#include <QPoint>

#include <deque>

class QKeyEvent;
class QWidget;

namespace rechnomat::ui {

// Moving a window as a window menu's "Move" does: the mouse pointer goes to
// the window's grip (the middle of its caption), then the arrow keys (Ctrl:
// one pixel at a time) and the mouse move the window; Enter or a click
// leaves it there, Escape takes it back. Meanwhile no other part of the
// program sees a key or a click.
class TKeyboardMove : public QObject {
public:
    static void Start(QWidget& window, const QPoint& grip);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TKeyboardMove(QWidget& window, const QPoint& grip);

    void MoveWithKey(const QKeyEvent& event);
    void MoveTo(const QPoint& place);
    void PointerTo(const QPoint& place);
    bool IsOwnPointerMove(const QPoint& position);
    void Finish(bool keepPlace);

    QWidget& window_;
    QPoint grip_;
    QPoint startPlace_;
    QPoint place_;
    // Where the program put the pointer, whose motion is still to come: it
    // may come after later keys, and must not take the window back.
    std::deque<QPoint> pointerMoves_;
};

}  // namespace rechnomat::ui
