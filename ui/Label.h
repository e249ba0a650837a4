#pragma once

#include <QWidget>

#include "ClassicLook.h"

namespace rechnomat::ui {

// A label: fills its rectangle with its colour and draws its text on one
// line at the top. An auto-sized label takes the width of its text, keeping
// its left edge, or its centre if centred. A text wider than the room it has
// (the label, and never past its parent's right edge) is narrowed to fit
// whole; a narrowed text also keeps clear of the label's contents margins.
class TLabel : public QWidget {
public:
    enum Sizing { AutoSize, FixedSize };

    TLabel(QWidget* parent, const TFontSpec& font, const QColor& color, Sizing sizing,
           Qt::Alignment alignment = Qt::AlignLeft);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SizeToCaption();

    TFontSpec font_;
    QColor color_;
    Sizing sizing_;
    Qt::Alignment alignment_;
    QString caption_;
};

}  // namespace rechnomat::ui
