/*
 * Builds one two-size icon from XPM arrays compiled into the program.
 */
#include "ui/look/ProgramIcon.h"

#include <QPixmap>

#include "ui/look/icons/abacus-16.xpm"
#include "ui/look/icons/abacus-32.xpm"

namespace rechnomat::ui {

QIcon ProgramIcon()
{
    QIcon icon;
    // QPixmap needs the application object to exist first.
    icon.addPixmap(QPixmap(abacus32));
    icon.addPixmap(QPixmap(abacus16));
    return icon;
}

}  // namespace rechnomat::ui
