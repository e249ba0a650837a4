#include "platform/Application.h"

#include "platform/window/WindowSystem.h"

namespace rechnomat::platform {

TApplication::TApplication(int& argc, char** argv, TFailureReport reportFailure)
    : QApplication(argc, argv), reportFailure_(std::move(reportFailure)), windowSystemFilter_(WindowSystemEventFilter())
{
    if (windowSystemFilter_)
        installNativeEventFilter(windowSystemFilter_.get());
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        reportFailure_(failure);
        return false;
    }
}

}  // namespace rechnomat::platform
