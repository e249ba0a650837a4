#include "platform/dbus/BusConnection.h"

#include <dbus/dbus.h>

#include <memory>

namespace rechnomat::platform::dbus {

namespace {

// The first message on a bus, to the bus itself.
constexpr TQuestion Hello{DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, "Hello"};

// A message, released when it goes.
struct TRelease {
    void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using TMessage = std::unique_ptr<DBusMessage, TRelease>;

// The library's report of a failure, freed when it goes.
class TError {
public:
    TError() { dbus_error_init(&error_); }
    ~TError() { dbus_error_free(&error_); }
    TError(const TError&) = delete;
    TError& operator=(const TError&) = delete;

    DBusError* Get() { return &error_; }
    bool Is(const char* name) const { return dbus_error_has_name(&error_, name); }

private:
    DBusError error_;
};

std::string FirstText(DBusMessage* reply)
{
    DBusMessageIter values;
    if (!dbus_message_iter_init(reply, &values) || dbus_message_iter_get_arg_type(&values) != DBUS_TYPE_STRING)
        return {};
    const char* text = nullptr;
    dbus_message_iter_get_basic(&values, &text);
    return text;
}

}  // namespace

std::string SocketAddress(const std::string& path)
{
    char* escaped = dbus_address_escape_value(path.c_str());
    std::string address = std::string("unix:path=") + escaped;
    dbus_free(escaped);
    return address;
}

TBusConnection::TBusConnection(const std::string& address, TDeadline deadline)
{
    TError error;
    connection_ = dbus_connection_open_private(address.c_str(), error.Get());
    greeting_ = Ask(Hello, deadline);
}

TBusConnection::~TBusConnection()
{
    if (connection_ == nullptr)
        return;
    dbus_connection_close(connection_);
    dbus_connection_unref(connection_);
}

TAnswer TBusConnection::Ask(const TQuestion& question, TDeadline deadline)
{
    if (connection_ == nullptr)
        return {TAnswer::Error, {}};
    const auto timeLeft = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (timeLeft.count() <= 0)
        return {TAnswer::Silence, {}};
    const TMessage call(
        dbus_message_new_method_call(question.service, question.object, question.interface, question.method));
    if (!call)
        return {TAnswer::Error, {}};
    dbus_message_set_auto_start(call.get(), false);
    TError error;
    const TMessage reply(dbus_connection_send_with_reply_and_block(connection_, call.get(),
                                                                   static_cast<int>(timeLeft.count()), error.Get()));
    if (!reply)
        return {error.Is(DBUS_ERROR_NO_REPLY) ? TAnswer::Silence : TAnswer::Error, {}};
    return {TAnswer::Reply, FirstText(reply.get())};
}

}  // namespace rechnomat::platform::dbus
