#include "platform/StartFailure.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "platform/ProcessLimits.h"
#include "platform/window/WindowSystem.h"

namespace rechnomat::platform {

namespace {

// Where the messages went before the report was made. The toolkit's
// threads may send messages too.
QtMessageHandler forwardTo = nullptr;
std::mutex reportMutex;
bool dismissed = false;

struct THeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
std::vector<THeldMessage> heldMessages;

// The toolkit's word for a thread it could not start (Qt's QThread::start,
// which goes on as if it had); what waits for that thread then waits for
// ever.
bool IsThreadFailure(const QString& message)
{
    return message.startsWith(QLatin1String("QThread::start: Thread creation error"));
}

void EndOnFailedStart(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (IsThreadFailure(message))
        EndStart("cannot start: " + NoThreadCause());
    const std::lock_guard lock(reportMutex);
    if (dismissed) {
        forwardTo(type, context, message);
        return;
    }
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, context.category ? context.category : "", message});
        return;
    }
    // Loading a window-system plugin maps its libraries: for lack of
    // memory it fails as if the plugin were not there.
    if (MemoryShort())
        EndStart("cannot start: " + NoMemoryCause());
    EndStart("cannot open its window: " + WindowSystemsTried());
}

}  // namespace

void EndStart(const std::string& failure)
{
    std::fprintf(stderr, "Rechnomat: %s.\n", failure.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

TStartFailureReport::TStartFailureReport()
{
    dismissed = false;
    forwardTo = qInstallMessageHandler(EndOnFailedStart);
}

TStartFailureReport::~TStartFailureReport()
{
    Dismiss();
    qInstallMessageHandler(forwardTo);
}

void TStartFailureReport::Dismiss()
{
    const std::lock_guard lock(reportMutex);
    if (dismissed)
        return;
    dismissed = true;
    for (const THeldMessage& held : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.c_str());
        forwardTo(held.type, context, held.text);
    }
    heldMessages.clear();
}

}  // namespace rechnomat::platform
