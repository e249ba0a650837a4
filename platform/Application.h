#pragma once

#include <QAbstractNativeEventFilter>
#include <QApplication>

#include <exception>
#include <functional>
#include <memory>

#include "platform/StartFailure.h"

namespace rechnomat::platform {

// The application object. A failure that escapes an event handler of the
// program anyway goes to `reportFailure`, and the program goes on. A
// display that cannot be reached while it is made ends the program with a
// message (the report is a base so that it is in place before the toolkit
// starts). The window system's events pass its filter first (on X11: a
// size another program makes up for a window is not taken on).
class TApplication : private TStartFailureReport, public QApplication {
public:
    using TFailureReport = std::function<void(const std::exception& failure)>;

    TApplication(int& argc, char** argv, TFailureReport reportFailure);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    TFailureReport reportFailure_;
    std::unique_ptr<QAbstractNativeEventFilter> windowSystemFilter_;
};

}  // namespace rechnomat::platform
