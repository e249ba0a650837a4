#pragma once

#include <QAbstractNativeEventFilter>
#include <QApplication>

#include <exception>
#include <functional>
#include <memory>

namespace rechnomat::platform {

// The application object. A failure that escapes an event handler of the
// program anyway goes to `reportFailure`, and the program goes on. The
// window system's events pass its filter first (on X11: a size another
// program makes up for a window is not taken on).
class TApplication : public QApplication {
public:
    using TFailureReport = std::function<void(const std::exception& failure)>;

    TApplication(int& argc, char** argv, TFailureReport reportFailure);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    TFailureReport reportFailure_;
    std::unique_ptr<QAbstractNativeEventFilter> windowSystemFilter_;
};

}  // namespace rechnomat::platform
