#pragma once

#include <chrono>
#include <future>
#include <thread>

namespace rechnomat::platform {

// A screen reader reads the program through the accessibility bus, which
// the session bus's accessibility service names. The toolkit asks that
// service, then the bus it names and the screen readers' registry there,
// while the main window is made, giving each answer 25 seconds: a hung
// service holds the window back for a minute, or the keys for good (and a
// hung session bus, which the toolkit may connect to as the application
// object is made, holds it back for good). This check asks the same first,
// beside the rest of the start, each answer due within ServiceAnswerTime.
// Where one does not come, or no thread can be started to ask (too many
// processes, too little memory), the toolkit is kept from the buses: the
// program runs without a screen reader, and says so in one line, a message
// of the start (TStartFailureReport).
class TAccessibilityBusCheck {
public:
    // Starts the questions, once the session bus is settled
    // (KeepSessionBusFromAutolaunching).
    TAccessibilityBusCheck();
    ~TAccessibilityBusCheck();
    TAccessibilityBusCheck(const TAccessibilityBusCheck&) = delete;
    TAccessibilityBusCheck& operator=(const TAccessibilityBusCheck&) = delete;

    // Waits for the answers, until ServiceAnswerTime after the start at
    // most. Before the application object exists, and before any thread
    // but the check's own.
    void KeepToolkitFromSilentBuses();

private:
    std::chrono::steady_clock::time_point deadline_;
    std::thread asking_;
    std::future<bool> answered_;
};

}  // namespace rechnomat::platform
