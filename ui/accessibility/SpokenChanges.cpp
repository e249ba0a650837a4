#include "ui/accessibility/SpokenChanges.h"

namespace rechnomat::ui {

QString SpokenDisplay(const QString& display)
{
    QString spoken = display;
    return spoken.replace(QStringLiteral(" - "), QStringLiteral(", "));
}

std::optional<QString> SpokenDisplayChange(const TSpokenChanges& changes)
{
    if (!changes.display || changes.typedEntry || changes.focusMoved)
        return std::nullopt;
    return SpokenDisplay(*changes.display);
}

}  // namespace rechnomat::ui
