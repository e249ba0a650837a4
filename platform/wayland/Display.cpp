#include "platform/wayland/Display.h"

#include <QByteArray>

#include <sys/socket.h>
#include <sys/un.h>

#include <cstring>

#include "platform/settings/Descriptor.h"

namespace rechnomat::platform::wayland {

QString DisplayName()
{
    return qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
}

// The compositor's socket, where the toolkit's Wayland library looks for it.
bool DisplayAnswers()
{
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return true;  // handed over by the compositor that started the program
    const QString name = DisplayName();
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!name.startsWith(u'/') && runtime.isEmpty())
        return false;
    const QByteArray path = (name.startsWith(u'/') ? name : runtime + u'/' + name).toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const TDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    return socket.Get() >= 0 &&
           ::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

}  // namespace rechnomat::platform::wayland
