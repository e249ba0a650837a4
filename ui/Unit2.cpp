#include "ui/Unit2.h"

#include <QKeyEvent>
#include <QScreen>
#include <QStringList>
#include <QWindow>

#include <algorithm>
#include <iterator>

#include "logic/AboutDesign.h"
#include "platform/window/FrameMargins.h"
#include "ui/controls/Label.h"
#include "ui/controls/PushButton.h"

namespace rechnomat::ui {

namespace {

// The dialog's labels by their numbers: Label1 is the first.
using TLabelMember = TLabel* TForm2::*;
const TLabelMember LabelsByNumber[] = {
    &TForm2::Label1,  &TForm2::Label2,  &TForm2::Label3,  &TForm2::Label4,  &TForm2::Label5,  &TForm2::Label6,
    &TForm2::Label7,  &TForm2::Label8,  &TForm2::Label9,  &TForm2::Label10, &TForm2::Label11, &TForm2::Label12,
    &TForm2::Label13, &TForm2::Label14, &TForm2::Label15, &TForm2::Label16, &TForm2::Label17, &TForm2::Label18,
};
static_assert(std::size(LabelsByNumber) == logic::AboutLabelCount);

TLabelMember LabelOf(int number)
{
    return LabelsByNumber[number - 1];
}

// The title's face is had as Arial of its size: the bitmap face has no
// strike of 19 pixels.
const TFontSpec TitleFont{TFontSpec::Arial, 19, true, Colors::WindowText};

QString FromUtf16(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QRect ToQt(const logic::TRect& place)
{
    return {place.topLeft.x, place.topLeft.y, place.size.width, place.size.height};
}

}  // namespace

TForm2::TForm2(QWidget* mainWindow) : QDialog(mainWindow)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(FromUtf16(logic::AboutCaption));
    setFixedSize(logic::AboutClientSize.width, logic::AboutClientSize.height);
    setAutoFillBackground(true);
    QPalette face = palette();
    face.setColor(QPalette::Window, Colors::BtnFace);
    setPalette(face);

    for (const logic::TAboutLabel& design : logic::AboutLabels) {
        const bool title = design.face == logic::TAboutFace::Title;
        auto* label = new TLabel(this, title ? TitleFont : Fonts::Window, Colors::BtnFace,
                                 design.sizing == logic::TAboutSizing::Auto ? TLabel::AutoSize : TLabel::FixedSize,
                                 design.alignment == logic::TAboutAlignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
        label->setGeometry(ToQt(design.place));
        label->SetCaption(FromUtf16(design.text));
        this->*LabelOf(design.number) = label;
    }
    SetSpokenTexts();
    Button1 = new TButton(this, Fonts::Window);
    Button1->setGeometry(ToQt(logic::AboutButtonPlace));
    Button1->setText(FromUtf16(logic::AboutButtonCaption));
    Button1->setAccessibleName(Button1->text());
    Button1->setFocusPolicy(Qt::StrongFocus);
    Button1->SetDefaultFrame(true);
    connect(Button1, &QAbstractButton::clicked, this, [this] { Button1Click(); });
}

// Each field's caption is read with its value ("Rok: 3"), and the dialog's
// summary reads all of its texts, top to bottom, as a screen reader tells
// the dialog when it opens.
void TForm2::SetSpokenTexts()
{
    for (const logic::TAboutField& field : logic::AboutFields)
        (this->*LabelOf(field.caption))->SpeakAsTitleOf(*(this->*LabelOf(field.value)));
    QStringList texts;
    for (const logic::TAboutLabel& design : logic::AboutLabels) {
        const TLabel* label = this->*LabelOf(design.number);
        if (label->IsSpoken())
            texts.append(label->SpokenText());
    }
    ReadWhenShown(*this, texts.join(QStringLiteral(". ")));
}

// Centred on the screen by its outer size the first time it is shown; a
// dialog that has been moved keeps its place at the next showing. The
// frame is asked of the window manager before the dialog appears, and the
// place given is the inside's, so that the dialog does not jump.
void TForm2::showEvent(QShowEvent* event)
{
    if (!placed_) {
        placed_ = true;
        const QRect screen = parentWidget()->screen()->geometry();
        const QMargins frame = platform::PlausibleFrameMargins(windowHandle()->frameMargins(), screen.size()) +
                               platform::ExpectedFrameMargins(*windowHandle());
        const QSize outer = size().grownBy(frame);
        const QPoint outerPlace(screen.left() + std::max((screen.width() - outer.width()) / 2, 0),
                                screen.top() + std::max((screen.height() - outer.height()) / 2, 0));
        setGeometry(QRect(outerPlace + QPoint(frame.left(), frame.top()), size()));
    }
    QDialog::showEvent(event);
}

void TForm2::Button1Click()
{
    done(1);
}

// Enter and Escape both press "OK", the default and the cancel button.
void TForm2::keyPressEvent(QKeyEvent* event)
{
    const bool plain = (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
    const int key = event->key();
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)) {
        Button1->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace rechnomat::ui
