// The main window's key handlers: each passes its key's operation to the
// calculator, the display's menu its text to and from the clipboard.
#include <QAbstractButton>

#include "engine/PastedNumber.h"
#include "platform/window/StayOnTopPause.h"
#include "ui/Clipboard.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/controls/Panel.h"
#include "ui/controls/PopupMenu.h"

namespace rechnomat::ui {

namespace {

char32_t FirstCharacter(const QAbstractButton* Sender)
{
    const QList<uint> characters = Sender->text().toUcs4();
    return characters.isEmpty() ? U'\0' : static_cast<char32_t>(characters.front());
}

}  // namespace

void TForm1::ButtonOffClick(QAbstractButton*)
{
    close();
}

void TForm1::Button0Click(QAbstractButton* Sender)
{
    calculator_.Button0Click(FirstCharacter(Sender));
}

void TForm1::ButtonDecSepClick(QAbstractButton*)
{
    calculator_.ButtonDecSepClick();
}

void TForm1::ButtonCClick(QAbstractButton*)
{
    calculator_.ButtonCClick();
}

void TForm1::ButtonPlusMinusClick(QAbstractButton*)
{
    calculator_.ButtonPlusMinusClick();
}

void TForm1::ButtonBackClick(QAbstractButton*)
{
    calculator_.ButtonBackClick();
}

void TForm1::ButtonxMClick(QAbstractButton*)
{
    calculator_.ButtonxMClick();
}

void TForm1::ButtonRMClick(QAbstractButton*)
{
    calculator_.ButtonRMClick();
}

void TForm1::ButtonMplusClick(QAbstractButton*)
{
    calculator_.ButtonMplusClick();
}

void TForm1::ButtonResultClick(QAbstractButton*)
{
    calculator_.ButtonResultClick();
}

// The operator of the key's caption; the keys carry nothing else.
void TForm1::ButtonPlusClick(QAbstractButton* Sender)
{
    if (const std::optional<TOperator> operation = OperatorOfSymbol(FirstCharacter(Sender)))
        calculator_.ButtonPlusClick(*operation);
}

void TForm1::ButtonPercentClick(QAbstractButton*)
{
    calculator_.ButtonPercentClick();
}

// Once the dialog is closed the keyboard focus is where the window manager
// puts it, and with none, nowhere (the root window's, which gives the keys
// to whatever lies under the pointer): the calculator takes it back.
void TForm1::SpeedButton17Click(QAbstractButton*)
{
    {
        const platform::TStayOnTopPause pause;
        aboutDialog_->exec();
    }
    activateWindow();
}

void TForm1::Kopiuj1Click()
{
    PutOnClipboard(QString::fromStdU32String(calculator_.DisplayText()));
}

void TForm1::Wklej1Click()
{
    if (!calculator_.Paste(ClipboardText().toStdU32String()))
        Bell();
}

void TForm1::PanelDisplayContextPopup(const QPoint& position)
{
    Wklej1->setEnabled(PastedNumber(ClipboardText().toStdU32String(), calculator_.Registers().DecSep).has_value());
    PopupMenu1->popup(PanelDisplay->mapToGlobal(position));
}

}  // namespace rechnomat::ui
