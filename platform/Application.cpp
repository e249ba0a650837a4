#include "platform/Application.h"

namespace rechnomat::platform {

TApplication::TApplication(int& argc, char** argv, TFailureReport reportFailure)
    : TStartFailureReport(), QApplication(argc, argv), reportFailure_(std::move(reportFailure))
{
    Dismiss();
    installNativeEventFilter(&madeUpSizes_);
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
