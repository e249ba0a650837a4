#pragma once

#include <exception>

namespace rechnomat::platform {

// The program's report of a failure that no handler caught: a message box
// with the application's title, the error icon, the failure's message (a
// period added, as ReportText says) and one OK button.
void ReportUnhandledFailure(const std::exception& failure);

// Runs a handler of the window; a failure it does not catch ends it there
// and is reported, and the program goes on.
template <typename Handler>
void RunReportingFailures(Handler&& handler)
{
    try {
        handler();
    } catch (const std::exception& failure) {
        ReportUnhandledFailure(failure);
    }
}

}  // namespace rechnomat::platform
