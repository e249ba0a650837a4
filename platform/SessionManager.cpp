#include "platform/SessionManager.h"

#include <QtGlobal>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "platform/ServiceAnswerTime.h"
#include "platform/settings/Descriptor.h"

namespace rechnomat::platform {

namespace {

// A Unix socket's address and its length.
struct TSocketAddress {
    sockaddr_un address;
    socklen_t length;
};

// The Unix socket of one of SESSION_MANAGER's network ids
// ("local/HOST:PATH" or "unix/HOST:PATH", "@PATH" for an abstract socket);
// none for other transports.
std::optional<TSocketAddress> UnixSocketOf(std::string_view networkId)
{
    if (!networkId.starts_with("local/") && !networkId.starts_with("unix/"))
        return std::nullopt;
    const std::size_t colon = networkId.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    std::string_view path = networkId.substr(colon + 1);
    TSocketAddress socket{{}, 0};
    socket.address.sun_family = AF_UNIX;
    // An abstract socket's name starts with a zero byte where the path has "@".
    const std::size_t start = path.starts_with('@') ? 1 : 0;
    path.remove_prefix(start);
    if (start + path.size() >= sizeof socket.address.sun_path)
        return std::nullopt;
    std::memcpy(socket.address.sun_path + start, path.data(), path.size());
    // The path's zero byte at the end, or the abstract name's at the start.
    socket.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
    return socket;
}

enum class TManager { Gone, Silent, Answering, Elsewhere };

// A session manager speaks first on a new connection (its byte order), as
// the toolkit's library expects.
TManager ManagerAt(const TSocketAddress& socketAddress)
{
    const TDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.Get() < 0)
        return TManager::Gone;
    if (::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&socketAddress.address), socketAddress.length) != 0)
        return errno == EAGAIN ? TManager::Silent : TManager::Gone;  // EAGAIN: connections wait unaccepted
    pollfd answer{socket.Get(), POLLIN, 0};
    return ::poll(&answer, 1, static_cast<int>(ServiceAnswerTime.count())) > 0 ? TManager::Answering : TManager::Silent;
}

// The session manager at the first of the network ids that takes a
// connection, as the toolkit's library tries them in turn.
TManager SessionManager(std::string_view networkIds)
{
    while (!networkIds.empty()) {
        const std::size_t comma = networkIds.find(',');
        const std::optional<TSocketAddress> socket = UnixSocketOf(networkIds.substr(0, comma));
        if (!socket)
            return TManager::Elsewhere;  // over the network: left to the toolkit
        const TManager manager = ManagerAt(*socket);
        if (manager != TManager::Gone)
            return manager;
        networkIds = comma == std::string_view::npos ? std::string_view() : networkIds.substr(comma + 1);
    }
    return TManager::Gone;
}

}  // namespace

void LeaveOutSilentSessionManager()
{
    const char* networkIds = std::getenv("SESSION_MANAGER");
    if (networkIds == nullptr)
        return;
    const TManager manager = SessionManager(networkIds);
    if (manager == TManager::Silent)
        qWarning("Rechnomat: the session manager does not answer; the program runs without it.");
    if (manager == TManager::Silent || manager == TManager::Gone)
        ::unsetenv("SESSION_MANAGER");
}

}  // namespace rechnomat::platform
