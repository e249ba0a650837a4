#pragma once

#include <QApplication>

namespace rechnomat::platform {

// The application object. A failure that escapes an event handler of the
// program anyway is reported here, and the program goes on.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace rechnomat::platform
