#pragma once

#include <QPoint>
#include <QWidget>

#include "Accessibility.h"

namespace rechnomat::ui {

// The small caption bar of a tool window, drawn by the window itself so
// that its outer size is exact under any window manager: the caption, a
// close box that closes the window, and dragging that moves it. A screen
// reader reads the caption.
class TCaptionBar : public QWidget, public TSpokenText {
public:
    TCaptionBar(QWidget* window, const QString& caption);

    QRect CloseBox() const;
    QString SpokenText() const override { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    bool closeBoxPressed_ = false;
    bool closeBoxDown_ = false;
    bool dragging_ = false;
    QPoint dragOffset_;
};

}  // namespace rechnomat::ui
