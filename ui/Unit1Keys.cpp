// The main window's keyboard: each key event follows its route through the
// key table of logic/keys/KeyMap.h to the handlers of the on-screen keys.
#include <QKeyEvent>

#include <optional>
#include <utility>

#include "platform/window/KeyboardLayout.h"
#include "ui/Unit1.h"
#include "ui/controls/CaptionBar.h"
#include "ui/controls/PushButton.h"
#include "ui/controls/SpeedButton.h"
#include "ui/keys/QtKeys.h"

namespace rechnomat::ui {

namespace {

using logic::TKeyAction;
using logic::TKeyCommand;

// What a command does in this window, given the sender.
using TCommandAction = void (*)(TForm1& form, const TKeyAction& action, QAbstractButton* Sender);

template <void (TForm1::*Handler)(QAbstractButton*)>
void Click(TForm1& form, const TKeyAction&, QAbstractButton* Sender)
{
    (form.*Handler)(Sender);
}

void Copy(TForm1& form, const TKeyAction&, QAbstractButton*)
{
    form.Kopiuj1Click();
}

void Paste(TForm1& form, const TKeyAction&, QAbstractButton*)
{
    form.Wklej1Click();
}

void Height(TForm1& form, const TKeyAction& action, QAbstractButton*)
{
    form.SetOuterHeight(action.height);
}

// Every command of the key table with what it does here, in the table's
// order; a command without its row here does not compile.
constexpr std::pair<TKeyCommand, TCommandAction> CommandActions[] = {
    {TKeyCommand::Digit, Click<&TForm1::Button0Click>},
    {TKeyCommand::Separator, Click<&TForm1::ButtonDecSepClick>},
    {TKeyCommand::Operator, Click<&TForm1::ButtonPlusClick>},
    {TKeyCommand::SignChange, Click<&TForm1::ButtonPlusMinusClick>},
    {TKeyCommand::Backspace, Click<&TForm1::ButtonBackClick>},
    {TKeyCommand::Clear, Click<&TForm1::ButtonCClick>},
    {TKeyCommand::Result, Click<&TForm1::ButtonResultClick>},
    {TKeyCommand::Percent, Click<&TForm1::ButtonPercentClick>},
    {TKeyCommand::MemoryStore, Click<&TForm1::ButtonxMClick>},
    {TKeyCommand::MemoryAdd, Click<&TForm1::ButtonMplusClick>},
    {TKeyCommand::MemoryRecall, Click<&TForm1::ButtonRMClick>},
    {TKeyCommand::Off, Click<&TForm1::ButtonOffClick>},
    {TKeyCommand::About, Click<&TForm1::SpeedButton17Click>},
    {TKeyCommand::Copy, Copy},
    {TKeyCommand::Paste, Paste},
    {TKeyCommand::Height, Height},
};
static_assert(logic::NamesEveryCommand(CommandActions), "every key command needs its row, in the table's order");

QString FromUtf16(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString TForm1::HintOf(const logic::TKeyDesign& design)
{
    return FromUtf16(logic::HintOf(design.hint, design.command));
}

QString TForm1::SpokenNameOf(const logic::TKeyDesign& design, const QString& caption)
{
    const QList<uint> characters = caption.toUcs4();
    if (characters.isEmpty())
        return FromUtf16(design.accessibleName);
    return FromUtf16(
        logic::SpokenNameOf(design.accessibleName, design.command, static_cast<char32_t>(characters.front())));
}

void TForm1::Perform(const TKeyAction& action, QAbstractButton* Sender)
{
    CommandActions[static_cast<std::size_t>(action.command)].second(*this, action, Sender);
}

// One keystroke: Enter and Escape press their buttons and are used up;
// every other key reaches FormKeyDown; the window's own keys (Alt+Space,
// Alt+F4) are used up there; any other key goes on to FormKeyPress if it
// types a character, and then to the control with the focus.
bool TForm1::RouteKey(const QKeyEvent& event)
{
    const logic::TModifier modifiers = ModifiersOf(event.modifiers());
    const logic::TKeyRoute route = logic::RouteOf(
        {KeyOf(event.key()), modifiers, platform::TopRowDigit(event.nativeScanCode()), event.text().toStdU32String()});
    if (spokenChanges_)
        spokenChanges_->paging = route.keyCode == logic::TKey::PageUp || route.keyCode == logic::TKey::PageDown;
    if (route.pushButton) {
        TButton* button = *route.pushButton == TKeyCommand::Off ? ButtonOff : EnterButton();
        if (button) {
            button->click();
            return true;
        }
    }
    FormKeyDown(route.keyCode, modifiers);
    if (captionBar_->WindowKey(event))
        return true;
    for (const char32_t character : route.typed)
        FormKeyPress(character);
    return false;
}

// The typed character is given to the hidden key SB as its caption, and SB
// is the sender, as if its key had been clicked.
void TForm1::FormKeyPress(char32_t Key)
{
    const std::optional<logic::TTypedKey> typed = logic::TypedKeyOf(Key, calculator_.Registers().DecSep);
    if (!typed)
        return;
    SB->setText(QString::fromUcs4(&typed->caption, 1));
    if (spokenChanges_) {
        spokenChanges_->typed = spokenChanges_->typed.value_or(QString()) + QString::fromUcs4(&Key, 1);
        spokenChanges_->typedIntoNumber =
            typed->command == TKeyCommand::Digit || typed->command == TKeyCommand::Separator;
    }
    Perform({typed->command}, SB);
}

void TForm1::FormKeyDown(logic::TKey Key, logic::TModifier Shift)
{
    for (const TKeyAction& action : logic::KeyDownActions(Key, Shift))
        Perform(action, nullptr);
}

}  // namespace rechnomat::ui
