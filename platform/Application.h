#pragma once

#include <QApplication>

#include "StartFailure.h"

namespace rechnomat::platform {

// The application object. A failure that escapes an event handler of the
// program anyway is reported here, and the program goes on. A display that
// cannot be reached while it is made ends the program with a message (the
// report is a base so that it is in place before the toolkit starts).
class TApplication : private TStartFailureReport, public QApplication {
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace rechnomat::platform
