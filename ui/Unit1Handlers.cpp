// The main window's key handlers: each passes its key's operation to the
// calculator, the display's menu its text to and from the clipboard.
#include <QAbstractButton>

#include <chrono>
#include <cstddef>

#include "engine/PastedNumber.h"
#include "platform/window/Clipboard.h"
#include "platform/window/StayOnTopPause.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/controls/Panel.h"
#include "ui/controls/PopupMenu.h"

namespace rechnomat::ui {

namespace {

// How long a paste waits for the clipboard's owner: long enough for an
// owner on a busy desktop, short enough that the calculator does not seem
// to hang.
constexpr std::chrono::milliseconds ClipboardAnswerWait{500};

// A paste looks at no more characters than a pasted number can have, of up
// to 4 bytes each.
constexpr std::size_t LongestClipboardText = 4 * MaxPastedLength;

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
    platform::OfferClipboardText(QString::fromStdU32String(calculator_.DisplayText()));
}

void TForm1::Wklej1Click()
{
    if (!calculator_.Paste(platform::ClipboardText(ClipboardAnswerWait, LongestClipboardText).toStdU32String()))
        Bell();
}

void TForm1::PanelDisplayContextPopup(const QPoint& position)
{
    const QString offered = platform::ClipboardText(ClipboardAnswerWait, LongestClipboardText);
    Wklej1->setEnabled(PastedNumber(offered.toStdU32String(), calculator_.Registers().DecSep).has_value());
    PopupMenu1->popup(PanelDisplay->mapToGlobal(position));
}

}  // namespace rechnomat::ui
