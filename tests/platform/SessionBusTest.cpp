#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/SessionBus.h"
#include "tests/support/TempFolder.h"

namespace rechnomat::platform {
namespace {

using test::TTempFolder;

std::string BusAddress()
{
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return address ? address : "(unset)";
}

// A session bus that is announced, in the environment or as the socket in
// the user's runtime folder, stays the one the toolkit uses; only where
// there is none is the bus marked absent.
TEST(SessionBus, IsMarkedAbsentOnlyWhereNoneIsAnnounced)
{
    TTempFolder runtime;
    ::setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);

    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus", 1);
    KeepSessionBusFromAutolaunching();
    EXPECT_EQ(BusAddress(), "unix:path=/run/user/1000/bus");

    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = (runtime / "bus").string();
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    KeepSessionBusFromAutolaunching();
    EXPECT_EQ(BusAddress(), "(unset)") << "the library finds the runtime folder's bus itself";
    ::close(listener);

    std::filesystem::remove(runtime / "bus");
    KeepSessionBusFromAutolaunching();
    EXPECT_EQ(BusAddress(), "disabled:");

    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ::unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
}  // namespace rechnomat::platform
