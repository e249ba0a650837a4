#pragma once

#include <QWidget>

#include "ui/look/ClassicLook.h"

namespace rechnomat::ui {

// A panel: a one-pixel bevel, filled with its colour, its caption centred.
class TPanel : public QWidget {
public:
    enum Bevel { Raised, Lowered };

    TPanel(QWidget* parent, Bevel bevel, const QColor& color, const QString& caption = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bevel bevel_;
    QColor color_;
    QString caption_;
};

}  // namespace rechnomat::ui
