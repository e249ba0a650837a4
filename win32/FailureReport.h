#pragma once

#include <exception>

namespace rechnomat::win32 {

// The program's report of a failure that no handler caught: the failure's
// message, a period added as ReportText says, in the error report.
void ReportUnhandledFailure(const std::exception& failure);

// Runs a handler that the system calls (a click, a key, the timer, the
// close); a failure it does not catch ends it there and is reported, and
// the program goes on with what the handler changed.
template <typename Handler>
void RunReportingFailures(Handler&& handler)
{
    try {
        handler();
    } catch (const std::exception& failure) {
        ReportUnhandledFailure(failure);
    }
}

}  // namespace rechnomat::win32
