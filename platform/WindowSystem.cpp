#include "platform/WindowSystem.h"

#include <QGuiApplication>
#include <QString>
#include <QStringList>

#include <sys/socket.h>
#include <sys/un.h>
#include <xcb/xcb.h>

#include <cstring>

#include "platform/Descriptor.h"
#include "platform/Xcb.h"

namespace rechnomat::platform {

namespace {

// Whether the program tried both displays itself, neither answering.
bool neitherAnswered = false;

QString WaylandDisplay()
{
    return qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
}

// The compositor's socket, where the toolkit's Wayland library looks for it.
bool WaylandDisplayAnswers()
{
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return true;  // handed over by the compositor that started the program
    const QString name = WaylandDisplay();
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

std::string ProblemOf(const QString& windowSystem)
{
    if (windowSystem.startsWith(QStringLiteral("xcb"))) {
        const QString display = qEnvironmentVariable("DISPLAY");
        if (display.isEmpty())
            return "no X display is set (DISPLAY is empty)";
        return "the X display \"" + display.toStdString() + "\" cannot be reached";
    }
    if (windowSystem.startsWith(QStringLiteral("wayland")))
        return "the Wayland display \"" + WaylandDisplay().toStdString() + "\" cannot be reached";
    return "the window system \"" + windowSystem.toStdString() + "\" cannot be started";
}

}  // namespace

TWindowSystemChoice::TWindowSystemChoice()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    xConnection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(xConnection_) == 0) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        return;
    }
    const bool waylandAnswers = WaylandDisplayAnswers();
    neitherAnswered = !waylandAnswers;
    // With neither, X11's failure ends the start, and its line names both.
    qputenv("QT_QPA_PLATFORM", waylandAnswers ? "wayland" : "xcb");
}

TWindowSystemChoice::~TWindowSystemChoice()
{
    if (xConnection_ != nullptr)
        xcb_disconnect(xConnection_);
}

std::string WindowSystemsTried()
{
    QStringList tried = qEnvironmentVariable("QT_QPA_PLATFORM").split(u';', Qt::SkipEmptyParts);
    if (tried.isEmpty())  // set but empty: the toolkit's own order
        tried = QStringList({QStringLiteral("wayland"), QStringLiteral("xcb")});
    if (neitherAnswered)
        tried.append(QStringLiteral("wayland"));
    std::string problems;
    for (const QString& windowSystem : tried)
        problems += (problems.empty() ? "" : "; ") + ProblemOf(windowSystem);
    return problems;
}

bool WindowSystemPlacesWindows()
{
    return !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

bool DesktopComposites()
{
    if (!WindowSystemPlacesWindows())
        return true;
    xcb_connection_t* connection = ApplicationConnection();
    if (connection == nullptr)
        return false;
    // A compositing manager owns this selection of the screen it manages;
    // the program's windows are on the display's first screen (a display of
    // several X screens is all but gone).
    const auto cookie = xcb_get_selection_owner(connection, InternAtom(connection, "_NET_WM_CM_S0"));
    const TXcbOwned<xcb_get_selection_owner_reply_t> reply(xcb_get_selection_owner_reply(connection, cookie, nullptr));
    return reply && reply->owner != XCB_NONE;
}

}  // namespace rechnomat::platform
