#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace rechnomat::platform {

// Shows a report to the user: its caption and text.
using TReportPresenter = std::function<void(const QString& caption, const QString& text)>;

// The program's report of a failure that no handler caught: the failure's
// message (a period added, as ReportText says) under the application's
// title, in a modal error box with one OK button, while every other window
// of the program waits. Any mouse capture ends first.
void ReportUnhandledFailure(const std::exception& failure);

// Replaces the error box, for tests that watch the reports; an empty
// presenter brings the box back.
void SetReportPresenter(TReportPresenter presenter);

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

}  // namespace rechnomat::platform
