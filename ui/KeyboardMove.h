#pragma once

#include <QObject>
#include <QPoint>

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
    void Finish(bool keepPlace);

    QWidget& window_;
    QPoint grip_;
    QPoint startPlace_;
    QPoint place_;
};

}  // namespace rechnomat::ui
