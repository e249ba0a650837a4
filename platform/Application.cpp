#include "Application.h"

#include <exception>

#include "ErrorReport.h"

namespace rechnomat::platform {

TApplication::TApplication(int& argc, char** argv) : TStartFailureReport(), QApplication(argc, argv)
{
    Dismiss();
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        ReportUnhandledFailure(failure);
        return false;
    }
}

}  // namespace rechnomat::platform
