#include "ui/accessibility/ScreenPixels.h"

#include <QScreen>
#include <QWidget>

namespace rechnomat::ui {

// The toolkit keeps each screen's origin where it is in device pixels and
// scales what lies on the screen from there, by the screen's own factor.
QRect ScreenPixels(const QWidget& control, const QRect& area)
{
    const QRect global(control.mapToGlobal(area.topLeft()), area.size());
    const QScreen* screen = control.screen();
    if (screen == nullptr)
        return global;
    const qreal ratio = screen->devicePixelRatio();
    const QPoint origin = screen->geometry().topLeft();
    return {(global.topLeft() - origin) * ratio + origin, global.size() * ratio};
}

}  // namespace rechnomat::ui
