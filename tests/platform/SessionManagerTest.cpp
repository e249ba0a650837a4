#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "platform/SessionManager.h"
#include "platform/settings/Descriptor.h"
#include "tests/support/TempFolder.h"

namespace rechnomat::platform {
namespace {

using test::TTempFolder;

// A Unix socket listening at `path` ("@NAME": an abstract socket), which
// accepts no connection by itself.
TDescriptor Listen(const std::string& path)
{
    TDescriptor listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    const bool abstract = path.starts_with('@');
    if (abstract)
        address.sun_path[0] = '\0';  // the name without a zero byte at its end, as session managers make it
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + (abstract ? 0 : 1));
    EXPECT_EQ(::bind(listener.Get(), reinterpret_cast<const sockaddr*>(&address), length), 0) << path;
    EXPECT_EQ(::listen(listener.Get(), 4), 0);
    return listener;
}

// Accepts one connection within two seconds and speaks first, as a
// session manager does (its byte order).
std::jthread AnswerOnce(const TDescriptor& listener)
{
    return std::jthread([socket = listener.Get()] {
        pollfd caller{socket, POLLIN, 0};
        if (::poll(&caller, 1, 2000) <= 0)
            return;
        const TDescriptor connection(::accept(socket, nullptr, nullptr));
        const char byteOrder[8] = {0, 1, 0, 0, 0, 0, 0, 0};
        EXPECT_EQ(::write(connection.Get(), byteOrder, sizeof byteOrder), 8);
    });
}

std::string Manager(const std::string& path)
{
    return "local/host:" + path + ",unix/host:" + path;
}

// The toolkit keeps the session manager that answers (the first of its
// sockets that takes a connection decides) and one it reaches over the
// network; the program leaves out one that takes connections and does
// not answer, saying so, and one that has gone, quietly.
TEST(SessionManager, IsLeftOutWhereItDoesNotAnswer)
{
    TTempFolder folder;
    const std::string answering = (folder / "answering").string();
    const std::string silent = (folder / "silent").string();
    const std::string gone = (folder / "gone").string();
    const std::string silentAbstract = "@" + silent;
    const TDescriptor answeringSocket = Listen(answering);
    const TDescriptor silentSocket = Listen(silent);
    const TDescriptor silentAbstractSocket = Listen(silentAbstract);

    const struct {
        const char* name;
        std::string networkIds;
        bool answers;
        bool kept;
        bool said;
    } cases[] = {
        {"answering", Manager(answering), true, true, false},
        {"gone, then answering", Manager(gone) + "," + Manager(answering), true, true, false},
        {"over the network", "tcp/host:4000", false, true, false},
        {"silent", Manager(silent), false, false, true},
        {"silent, abstract", "local/host:" + silentAbstract, false, false, true},
        {"gone", Manager(gone), false, false, false},
    };
    for (const auto& row : cases) {
        ::setenv("SESSION_MANAGER", row.networkIds.c_str(), 1);
        testing::internal::CaptureStderr();
        {
            const std::jthread manager = row.answers ? AnswerOnce(answeringSocket) : std::jthread();
            LeaveOutSilentSessionManager();
        }
        const std::string said = testing::internal::GetCapturedStderr();
        const char* left = std::getenv("SESSION_MANAGER");
        EXPECT_EQ(left != nullptr && left == row.networkIds, row.kept) << row.name;
        EXPECT_EQ(said,
                  row.said ? "Rechnomat: the session manager does not answer; the program runs without it.\n" : "")
            << row.name;
    }
    ::unsetenv("SESSION_MANAGER");
}

}  // namespace
}  // namespace rechnomat::platform
