#pragma once

#include <QString>

#include <functional>

namespace rechnomat::platform {

// Shows a report to the user: its caption and text.
using TReportPresenter = std::function<void(const QString& caption, const QString& text)>;

// The program's error report: a modal error box with the caption, the
// text, the error icon and one OK button, while every other window of the
// program waits. Any mouse capture ends first.
void ShowErrorReport(const QString& caption, const QString& text);

// Replaces the error box, for tests that watch the reports; an empty
// presenter brings the box back.
void SetReportPresenter(TReportPresenter presenter);

}  // namespace rechnomat::platform
