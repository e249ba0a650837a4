#pragma once

#include <QWidget>

#include "ui/accessibility/Accessibility.h"
#include "ui/look/ClassicLook.h"

namespace rechnomat::ui {

// A label: fills its rectangle with its colour and draws its text on one
// line at the top. An auto-sized label takes the width of its text, keeping
// its left edge, or its centre if centred. A text wider than the room it has
// (the label, and never past its parent's right edge) is narrowed to fit
// whole; a narrowed text also keeps clear of the label's contents margins.
// A screen reader reads its caption in its spoken form, after its spoken
// title if it has one.
class TLabel : public QWidget, public TSpokenText {
public:
    enum Sizing { AutoSize, FixedSize };

    TLabel(QWidget* parent, const TFontSpec& font, const QColor& color, Sizing sizing,
           Qt::Alignment alignment = Qt::AlignLeft);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    // Read before the caption: "Wyświetlacz:" makes the display read as
    // "Wyświetlacz: 0".
    void SetSpokenTitle(const QString& title);
    // The label in front of `value` that names it ("PrevVal:"): its caption
    // becomes the title of `value`, which reads as "PrevVal: 15", and this
    // label is not read on its own.
    void SpeakAsTitleOf(TLabel& value);

    QString SpokenText() const override;
    bool IsSpoken() const override { return !spokenAsTitle_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SizeToCaption();

    TFontSpec font_;
    QColor color_;
    Sizing sizing_;
    Qt::Alignment alignment_;
    QString caption_;
    QString spokenTitle_;
    bool spokenAsTitle_ = false;
};

}  // namespace rechnomat::ui
