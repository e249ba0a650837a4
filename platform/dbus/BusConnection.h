#pragma once

#include <chrono>
#include <string>

struct DBusConnection;

namespace rechnomat::platform::dbus {

using TDeadline = std::chrono::steady_clock::time_point;

// A method call: the service that answers it, the object and the method.
// The bus starts no service to answer it: for one that does not run, the
// bus answers with an error at once.
struct TQuestion {
    const char* service;
    const char* object;
    const char* interface;
    const char* method;
};

// What a question came to by its deadline: a reply (its first value where
// that is a string), an error, or nothing at all.
struct TAnswer {
    enum TKind { Reply, Error, Silence };
    TKind kind;
    std::string text;
};

// The address of a bus that listens on the Unix socket at `path`.
std::string SocketAddress(const std::string& path);

// A connection of the program's own to the message bus at an address, for
// a few questions whose answers are due by a deadline: a bus or a service
// that never answers costs no more than the time left. The bus's answer to
// the greeting says whether one answers there at all (an error where none
// listens). Closed when it goes.
class TBusConnection {
public:
    TBusConnection(const std::string& address, TDeadline deadline);
    ~TBusConnection();
    TBusConnection(const TBusConnection&) = delete;
    TBusConnection& operator=(const TBusConnection&) = delete;

    const TAnswer& Greeting() const { return greeting_; }
    TAnswer Ask(const TQuestion& question, TDeadline deadline);

private:
    DBusConnection* connection_;
    TAnswer greeting_;
};

}  // namespace rechnomat::platform::dbus
