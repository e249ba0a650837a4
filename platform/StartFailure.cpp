#include "platform/StartFailure.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/WindowSystem.h"

namespace rechnomat::platform {

namespace {

// Where the messages went before the report was made.
QtMessageHandler forwardTo = nullptr;

// A message of the window-system plugins, held until it is known whether
// the start fails: if it does, they only say the same as the program's own
// line, or something false (a library named missing that is there).
struct THeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
std::vector<THeldMessage> heldMessages;

bool IsWindowSystemMessage(const QMessageLogContext& context)
{
    return context.category && std::strncmp(context.category, "qt.qpa.", 7) == 0;
}

void EndOnFatalMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg && IsWindowSystemMessage(context)) {
        heldMessages.push_back({type, context.category, message});
        return;
    }
    if (type != QtFatalMsg) {
        forwardTo(type, context, message);
        return;
    }
    std::fprintf(stderr, "Rechnomat: cannot open its window: %s.\n", WindowSystemsTried().c_str());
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
    if (dismissed_)
        return;
    dismissed_ = true;
    qInstallMessageHandler(forwardTo);
    for (const THeldMessage& held : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.c_str());
        forwardTo(held.type, context, held.text);
    }
    heldMessages.clear();
}

}  // namespace rechnomat::platform
