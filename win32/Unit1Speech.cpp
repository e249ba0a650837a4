// What a screen reader hears of the main window: each control's name and
// role as on Linux, and each input's result.
#include <oleacc.h>

#include <utility>

#include "logic/SpokenText.h"
#include "win32/AccessibleControl.h"
#include "win32/Announcement.h"
#include "win32/Unit1.h"
#include "win32/WideText.h"

namespace rechnomat::win32 {

// The keys named by what they do, with the key that does the same; the
// display with its title and text; the memory indicator by its state.
void TForm1::MakeControlsAccessible()
{
    for (const auto& [key, design] : keys_)
        MakeAccessible(key, {WideOf(design->accessibleName), ROLE_SYSTEM_PUSHBUTTON, {}, false});
    NameKeys();
    MakeAccessible(LabelDisplay, {SpokenDisplay(), ROLE_SYSTEM_STATICTEXT, {}, false});
    MakeAccessible(PanelMemo, {WideOf(logic::MemoryEmptySpoken), ROLE_SYSTEM_STATICTEXT, {}, false});
}

// With their captions as they are now: the separator key's is the locale's.
void TForm1::NameKeys()
{
    for (const auto& [key, design] : keys_) {
        const std::u32string caption = CharactersOf(WindowText(key));
        SetAccessibleName(key, WideOf(logic::SpokenNameOf(design->accessibleName, design->command,
                                                          caption.empty() ? U'\0' : caption.front())));
    }
}

std::wstring TForm1::SpokenDisplay() const
{
    return WideOf(logic::SpokenWithTitle(logic::DisplaySpokenTitle, Utf16Of(WindowText(LabelDisplay))));
}

// Runs one input (a key, a click, a menu item) and has a screen reader say
// what it changed: the display's new text, the memory indicator's new
// state. An input within another (Enter clicks "=") is part of it.
void TForm1::Spoken(const std::function<void()>& input)
{
    if (displayBefore_) {
        input();
        return;
    }
    displayBefore_ = calculator_.DisplayText();
    const bool memoryBefore = IsWindowVisible(PanelMemo) != 0;
    input();
    const bool displayChanged = *std::exchange(displayBefore_, std::nullopt) != calculator_.DisplayText();
    if (!IsWindow(window_))
        return;
    if (displayChanged)
        Announce(LabelDisplay, WideOf(logic::SpokenForm(Utf16Of(WindowText(LabelDisplay)))));
    const bool memory = IsWindowVisible(PanelMemo) != 0;
    if (memory != memoryBefore)
        Announce(PanelMemo, WideOf(memory ? logic::MemoryHeldSpoken : logic::MemoryEmptySpoken));
}

}  // namespace rechnomat::win32
