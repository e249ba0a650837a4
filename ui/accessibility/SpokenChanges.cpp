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

QString LineBeforeEcho(const TSpokenChanges& changes, const QString& display)
{
    const QString typed = changes.typed.value_or(QString());
    if (changes.typedIntoNumber && display.endsWith(typed))
        return display.chopped(typed.size());
    return display;
}

std::optional<QString> ToldOnLine(const TSpokenChanges& changes)
{
    if (EchoedEntry(changes))
        return std::nullopt;
    if (changes.memory)
        return changes.memory;
    return SpokenDisplayChange(changes);
}

}  // namespace rechnomat::ui
