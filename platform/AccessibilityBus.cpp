#include "platform/AccessibilityBus.h"

#include <QtGlobal>

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/ServiceAnswerTime.h"
#include "platform/SessionBus.h"
#include "platform/dbus/BusConnection.h"

namespace rechnomat::platform {

namespace {

using dbus::TAnswer;
using dbus::TBusConnection;
using dbus::TDeadline;
using dbus::TQuestion;

// The session bus's accessibility service: the address of the
// accessibility bus. Where it does not run the toolkit asks nothing.
constexpr TQuestion AccessibilityBusAddress{"org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"};

// The screen readers' registry, with which the toolkit registers the
// program. Where it does not run yet, the bus answers for it at once, and
// starts it later for the toolkit's own call.
constexpr TQuestion RegistryPing{"org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root",
                                 "org.freedesktop.DBus.Peer", "Ping"};

// The buses the toolkit would use: an accessibility bus named in the
// environment (then the only one it asks), else the session bus.
struct TAnnouncedBuses {
    std::string accessibility;
    std::string session;
};

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

TAnnouncedBuses AnnouncedBuses()
{
    const std::string session = Environment("DBUS_SESSION_BUS_ADDRESS");
    const std::string runtimeFolderBus = RuntimeFolderBus();
    return {Environment("AT_SPI_BUS_ADDRESS"),
            !session.empty() || runtimeFolderBus.empty() ? session : dbus::SocketAddress(runtimeFolderBus)};
}

// An error is an answer: the toolkit, given one, goes on at once.
bool Answered(const TAnswer& answer)
{
    return answer.kind != TAnswer::Silence;
}

bool RegistryAnswers(const std::string& accessibilityBus, TDeadline deadline)
{
    TBusConnection bus(accessibilityBus, deadline);
    if (bus.Greeting().kind != TAnswer::Reply)
        return Answered(bus.Greeting());
    return Answered(bus.Ask(RegistryPing, deadline));
}

// Whether every service the toolkit would ask answers by the deadline.
bool BusesAnswer(const TAnnouncedBuses& buses, TDeadline deadline)
{
    if (!buses.accessibility.empty())
        return RegistryAnswers(buses.accessibility, deadline);
    if (buses.session.empty())
        return true;
    TBusConnection session(buses.session, deadline);
    if (session.Greeting().kind != TAnswer::Reply)
        return Answered(session.Greeting());
    const TAnswer accessibilityBus = session.Ask(AccessibilityBusAddress, deadline);
    if (accessibilityBus.kind != TAnswer::Reply)
        return Answered(accessibilityBus);
    return RegistryAnswers(accessibilityBus.text, deadline);
}

// Beyond the questions' deadline, for the thread to hand the answers over.
constexpr std::chrono::milliseconds HandOverTime{20};

}  // namespace

TAccessibilityBusCheck::TAccessibilityBusCheck() : deadline_(std::chrono::steady_clock::now() + ServiceAnswerTime)
{
    std::promise<bool> answers;
    std::future<bool> answered = answers.get_future();
    try {
        asking_ = std::thread([buses = AnnouncedBuses(), deadline = deadline_, answers = std::move(answers)]() mutable {
            answers.set_value(BusesAnswer(buses, deadline));
        });
        answered_ = std::move(answered);
    } catch (const std::system_error&) {
        // No thread to ask with: as no answer.
    }
}

TAccessibilityBusCheck::~TAccessibilityBusCheck()
{
    if (asking_.joinable())
        asking_.detach();
}

void TAccessibilityBusCheck::KeepToolkitFromSilentBuses()
{
    const bool asked = answered_.valid();
    const bool answered = asked && answered_.wait_until(deadline_ + HandOverTime) == std::future_status::ready;
    // A thread that has answered is gone before the toolkit starts its own,
    // which a limit on processes counts with it. One that has not may wait
    // on a connection for good, and must not hold back the program's end.
    if (answered)
        asking_.join();
    if (answered && answered_.get())
        return;
    // The toolkit's bridge then finds no session bus, and asks nothing.
    ::unsetenv("AT_SPI_BUS_ADDRESS");
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    qWarning("Rechnomat: the accessibility bus %s; the program runs without a screen reader.",
             asked ? "does not answer" : "cannot be asked (no thread can be started)");
}

}  // namespace rechnomat::platform
