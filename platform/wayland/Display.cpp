#include "platform/wayland/Display.h"

#include <QByteArray>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/settings/Descriptor.h"

namespace rechnomat::platform::wayland {

namespace {

// The compositor's socket, where the toolkit's Wayland library looks for it.
std::optional<sockaddr_un> SocketAddress()
{
    const QString name = DisplayName();
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!name.startsWith(u'/') && runtime.isEmpty())
        return std::nullopt;
    const QByteArray path = (name.startsWith(u'/') ? name : runtime + u'/' + name).toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return address;
}

// The protocol's first request, as the toolkit's library begins: the
// display object (1) asked to sync into a new callback object (2); the
// compositor answers with that callback's event. Each word is in the
// machine's byte order: an object, the message's length in bytes with its
// request number, the new object.
constexpr std::array<std::uint32_t, 3> SyncRequest{1, 12u << 16 | 0u, 2};

TDisplayProblem Answer(int socket, std::chrono::milliseconds answerTime)
{
    if (::send(socket, SyncRequest.data(), sizeof SyncRequest, MSG_NOSIGNAL) != sizeof SyncRequest)
        return TDisplayProblem::Unreachable;
    pollfd answer{socket, POLLIN, 0};
    if (::poll(&answer, 1, static_cast<int>(answerTime.count())) <= 0)
        return TDisplayProblem::Silent;
    char first = 0;
    return ::recv(socket, &first, 1, 0) == 1 ? TDisplayProblem::None : TDisplayProblem::Unreachable;
}

}  // namespace

QString DisplayName()
{
    return qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
}

TDisplayProblem DisplayProblem(std::chrono::milliseconds answerTime)
{
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return TDisplayProblem::None;
    const std::optional<sockaddr_un> address = SocketAddress();
    if (!address)
        return TDisplayProblem::Unreachable;
    const TDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.Get() < 0)
        return TDisplayProblem::Unreachable;
    // EAGAIN: the connections the compositor has not accepted fill its queue.
    if (::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0)
        return errno == EAGAIN ? TDisplayProblem::Silent : TDisplayProblem::Unreachable;
    return Answer(socket.Get(), answerTime);
}

}  // namespace rechnomat::platform::wayland
