#include "ui/controls/Hint.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace rechnomat::ui {

bool ShowHint(QWidget& control, QEvent& event)
{
    if (event.type() != QEvent::ToolTip)
        return false;
    const auto& help = static_cast<QHelpEvent&>(event);
    if (control.toolTip().isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help.globalPos(), control.toolTip(), &control, control.rect(), 2500);
    return true;
}

}  // namespace rechnomat::ui
