#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <string>

namespace rechnomat::platform::x11 {

// Why the X display that DISPLAY names is of no use to the program.
enum class TDisplayProblem {
    None,
    Unreachable,   // no server there, or the connection broke
    Refused,       // the server refused the connection: an authorization
    Silent,        // the server took the connection and did not answer
    NoMemory,      // too little memory to connect
    BadName,       // DISPLAY names no display
    NoSuchScreen,  // the display has no screen of the number DISPLAY gives
};

// A connection of its own to the X display that DISPLAY names, made to
// learn whether it answers, and why not, and held as long as this object
// lives. The server has `answerTime` to answer: one that takes the
// connection and never answers (hung at the handshake) would hold the
// program for ever. Where no thread can be started to wait with, the
// connection is made without a bound (the toolkit, which needs threads,
// then ends the start).
class TDisplayConnection {
public:
    explicit TDisplayConnection(std::chrono::milliseconds answerTime);
    ~TDisplayConnection();
    TDisplayConnection(const TDisplayConnection&) = delete;
    TDisplayConnection& operator=(const TDisplayConnection&) = delete;

    bool Answers() const { return problem_ == TDisplayProblem::None; }
    TDisplayProblem Problem() const { return problem_; }
    // A refusing server's reason, in printable ASCII: "Invalid
    // MIT-MAGIC-COOKIE-1 key".
    const std::string& Refusal() const { return refusal_; }
    xcb_connection_t* Get() const { return connection_; }

private:
    xcb_connection_t* connection_ = nullptr;  // none where the server was silent
    TDisplayProblem problem_ = TDisplayProblem::Silent;
    std::string refusal_;
};

}  // namespace rechnomat::platform::x11
