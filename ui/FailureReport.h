#pragma once

#include <exception>

namespace rechnomat::ui {

// The program's report of a failure that no handler caught: the failure's
// message (a period added, as ReportText says) in the error report, under
// the application's title.
void ReportUnhandledFailure(const std::exception& failure);

// Runs a handler called from Qt; a failure it does not catch ends it there
// and is reported, and the program goes on with what the handler changed.
template <typename Handler>
void RunReportingFailures(Handler&& handler)
{
    try {
        handler();
    } catch (const std::exception& failure) {
        ReportUnhandledFailure(failure);
    }
}

}  // namespace rechnomat::ui
