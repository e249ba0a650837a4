// The main window's keyboard: every key message of the window and its
// controls passes here first, once, from the message loop, and follows its
// route through the key table of logic/keys/KeyMap.h to the handlers of
// the on-screen keys.
#include <utility>

#include "win32/FailureReport.h"
#include "win32/KeyEvents.h"
#include "win32/Unit1.h"
#include "win32/WideText.h"

namespace rechnomat::win32 {

namespace {

using logic::TKeyAction;
using logic::TKeyCommand;

// What a command does in this window, given the sender.
using TCommandAction = void (*)(TForm1& form, const TKeyAction& action, HWND Sender);

template <void (TForm1::*Handler)(HWND)>
void Click(TForm1& form, const TKeyAction&, HWND Sender)
{
    (form.*Handler)(Sender);
}

void Copy(TForm1& form, const TKeyAction&, HWND)
{
    form.Kopiuj1Click();
}

void Paste(TForm1& form, const TKeyAction&, HWND)
{
    form.Wklej1Click();
}

void Height(TForm1& form, const TKeyAction& action, HWND)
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

}  // namespace

void TForm1::Perform(const TKeyAction& action, HWND Sender)
{
    if (action.command == TKeyCommand::Height)
        heightChosen_ = true;
    CommandActions[static_cast<std::size_t>(action.command)].second(*this, action, Sender);
}

// Whether the message is used up: a push button's key, and the character
// of a height key, which the system would answer with the bell (its key
// goes on: the system then knows that Alt was not pressed alone, which
// would open the window menu's keyboard mode). Any other goes on to the
// control with the focus (Space clicks a push button, Alt+Space opens the
// window menu, Alt+F4 closes).
bool TForm1::PreviewKey(const MSG& message)
{
    if (message.hwnd != window_ && !IsChild(window_, message.hwnd))
        return false;
    bool usedUp = false;
    switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        heightChosen_ = false;
        Spoken([&] { Report([&] { usedUp = RouteKeyDown(message); }); });
        break;
    case WM_SYSCHAR: usedUp = std::exchange(heightChosen_, false); break;
    case WM_CHAR: {
        const auto character = static_cast<char32_t>(static_cast<char16_t>(message.wParam));
        Spoken([&] { Report([&] { FormKeyPress(character); }); });
        break;
    }
    default: break;
    }
    return usedUp;
}

// Enter and Escape press their push buttons and are used up; every other
// key reaches FormKeyDown, and a character it types reaches FormKeyPress
// as the message loop translates it (none while Alt is held).
bool TForm1::RouteKeyDown(const MSG& message)
{
    const logic::TModifier modifiers =
        ModifiersOf(message.wParam, message.lParam, GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0);
    const logic::TKeyRoute route =
        logic::RouteOf({KeyOf(message.wParam, message.lParam), modifiers, TopRowDigit(message.lParam), {}});
    if (route.pushButton) {
        const HWND button = *route.pushButton == TKeyCommand::Off ? ButtonOff : EnterButton();
        if (button != nullptr) {
            Perform({DesignOf(button)->command}, button);
            return true;
        }
    }
    FormKeyDown(route.keyCode, modifiers);
    return false;
}

// The typed character is given to the hidden key SB as its caption, and SB
// is the sender, as if its key had been clicked.
void TForm1::FormKeyPress(char32_t Key)
{
    const std::optional<logic::TTypedKey> typed = logic::TypedKeyOf(Key, calculator_.Registers().DecSep);
    if (!typed)
        return;
    SetWindowTextW(SB, WideOf(std::u32string(1, typed->caption)).c_str());
    Perform({typed->command}, SB);
}

void TForm1::FormKeyDown(logic::TKey Key, logic::TModifier Shift)
{
    for (const TKeyAction& action : logic::KeyDownActions(Key, Shift))
        Perform(action, window_);
}

}  // namespace rechnomat::win32
