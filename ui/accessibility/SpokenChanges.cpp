#include "ui/accessibility/SpokenChanges.h"

#include "ui/accessibility/Accessibility.h"

namespace rechnomat::ui {

std::optional<QString> EchoedEntry(const TSpokenChanges& changes)
{
    return changes.keyHeldFocus ? changes.typed : std::nullopt;
}

std::optional<QString> SpokenDisplayChange(const TSpokenChanges& changes)
{
    if (!changes.display || changes.focusMoved || (changes.typedIntoNumber && changes.keyHeldFocus))
        return std::nullopt;
    return SpokenForm(*changes.display);
}

}  // namespace rechnomat::ui
