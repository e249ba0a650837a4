#include "platform/StartFailure.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace rechnomat::platform {

namespace {

// Where the messages went before the report was made.
QtMessageHandler forwardTo = nullptr;

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// What stands between the program and a window, from the environment the
// toolkit reads.
std::string WindowSystemProblem()
{
    const std::string platform = Environment("QT_QPA_PLATFORM");
    if (!platform.empty() && !platform.starts_with("xcb"))
        return "the window system \"" + platform + "\" cannot be started";
    const std::string display = Environment("DISPLAY");
    if (display.empty())
        return "no X display is set (DISPLAY is empty)";
    return "the X display \"" + display + "\" cannot be reached";
}

void EndOnFatalMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        forwardTo(type, context, message);
        return;
    }
    std::fprintf(stderr, "Rechnomat: cannot open its window: %s.\n", WindowSystemProblem().c_str());
    std::fflush(stderr);
    std::_Exit(1);  // the toolkit is half made: nothing may run its clean-up
}

}  // namespace

TStartFailureReport::TStartFailureReport()
{
    forwardTo = qInstallMessageHandler(EndOnFatalMessage);
}

TStartFailureReport::~TStartFailureReport()
{
    Dismiss();
}

void TStartFailureReport::Dismiss()
{
    if (!dismissed_)
        qInstallMessageHandler(forwardTo);
    dismissed_ = true;
}

}  // namespace rechnomat::platform
