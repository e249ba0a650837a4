#include "platform/window/StayOnTopPause.h"

#include <QGuiApplication>

namespace rechnomat::platform {

TStayOnTopPause::TStayOnTopPause()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && window->flags().testFlag(Qt::WindowStaysOnTopHint)) {
            window->setFlag(Qt::WindowStaysOnTopHint, false);
            paused_.emplace_back(window);
        }
    }
}

TStayOnTopPause::~TStayOnTopPause()
{
    for (const QPointer<QWindow>& window : paused_) {
        if (window)
            window->setFlag(Qt::WindowStaysOnTopHint, true);
    }
}

}  // namespace rechnomat::platform
