#include "ui/SpokenChanges.h"

#include "ui/Accessibility.h"

namespace rechnomat::ui {

std::optional<QString> SpokenDisplayChange(const TSpokenChanges& changes)
{
    if (!changes.display || changes.typedEntry || changes.focusMoved)
        return std::nullopt;
    return SpokenForm(*changes.display);
}

std::optional<QString> SpokenMemoryChange(const TSpokenChanges& changes)
{
    return changes.memory;
}

}  // namespace rechnomat::ui
