#pragma once

#include <QPoint>
#include <QWidget>

#include "ui/accessibility/Accessibility.h"

class QKeyEvent;

namespace rechnomat::ui {

class TPopupMenu;

// The small caption bar of a tool window, drawn by the window itself so
// that its outer size is exact under any window manager: the caption, a
// close box that closes the window, dragging that moves it, and the
// window menu ("Przenieś" where the program places its window, "Zamknij")
// on a right click. A screen reader
// reads the caption.
class TCaptionBar : public QWidget, public TSpokenText {
public:
    TCaptionBar(QWidget* window, const QString& caption);

    QRect CloseBox() const;
    QString SpokenText() const override { return caption_; }
    TPopupMenu* WindowMenu() const { return windowMenu_; }

    // The window's own keys where no window manager takes them first:
    // Alt+Space opens the window menu under the caption, Alt+F4 closes
    // the window. True when the key was one of them.
    bool WindowKey(const QKeyEvent& event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    TPopupMenu* windowMenu_ = nullptr;
    bool closeBoxPressed_ = false;
    bool closeBoxDown_ = false;
    bool dragging_ = false;
    QPoint dragOffset_;
};

}  // namespace rechnomat::ui
