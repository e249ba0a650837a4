/*
 * Picks what is spoken after one input from the changes gathered during it; nullopt means silence.
 */
#include "ui/SpokenChanges.h"

#include "ui/Accessibility.h"

namespace rechnomat::ui {

std::optional<QString> EchoedEntry(const TSpokenChanges& changes)
{
    return changes.keyHeldFocus ? changes.typed : std::nullopt;
}

std::optional<QString> SpokenDisplayChange(const TSpokenChanges& changes)
{
    // Typing into a number while a key holds the focus is left to EchoedEntry.
    if (!changes.display || changes.focusMoved || (changes.typedIntoNumber && changes.keyHeldFocus))
        return std::nullopt;
    return SpokenForm(*changes.display);
}

std::optional<QString> SpokenMemoryChange(const TSpokenChanges& changes)
{
    return changes.memory;
}

}  // namespace rechnomat::ui
