#pragma once

#include <QPointer>
#include <QWindow>
#include <vector>

namespace rechnomat::platform {

// While a modal window of the program is shown, its stay-on-top windows
// give up that state, so that the modal window can lie above them; they
// take it back when the pause ends.
class TStayOnTopPause {
public:
    TStayOnTopPause();
    ~TStayOnTopPause();
    TStayOnTopPause(const TStayOnTopPause&) = delete;
    TStayOnTopPause& operator=(const TStayOnTopPause&) = delete;

private:
    std::vector<QPointer<QWindow>> paused_;
};

}  // namespace rechnomat::platform
