#include "platform/window/WindowSystem.h"

#include <QGuiApplication>
#include <QString>
#include <QStringList>

#include "platform/wayland/Display.h"
#include "platform/x11/Display.h"
#include "platform/x11/MadeUpSizes.h"

namespace rechnomat::platform {

namespace {

// Whether the program tried both displays itself, neither answering.
bool neitherAnswered = false;

std::string ProblemOf(const QString& windowSystem)
{
    if (windowSystem.startsWith(QStringLiteral("xcb"))) {
        const QString display = qEnvironmentVariable("DISPLAY");
        if (display.isEmpty())
            return "no X display is set (DISPLAY is empty)";
        return "the X display \"" + display.toStdString() + "\" cannot be reached";
    }
    if (windowSystem.startsWith(QStringLiteral("wayland")))
        return "the Wayland display \"" + wayland::DisplayName().toStdString() + "\" cannot be reached";
    return "the window system \"" + windowSystem.toStdString() + "\" cannot be started";
}

}  // namespace

TWindowSystemChoice::TWindowSystemChoice()
{
    x11::PrepareToolkit();
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    xDisplay_ = std::make_unique<x11::TDisplayConnection>();
    if (xDisplay_->Answers()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        return;
    }
    const bool waylandAnswers = wayland::DisplayAnswers();
    neitherAnswered = !waylandAnswers;
    // With neither, X11's failure ends the start, and its line names both.
    qputenv("QT_QPA_PLATFORM", waylandAnswers ? "wayland" : "xcb");
}

TWindowSystemChoice::~TWindowSystemChoice() = default;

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

bool X11Chosen()
{
    return qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QStringLiteral("xcb"));
}

bool RunsOnX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool RunsOnWayland()
{
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

std::unique_ptr<QAbstractNativeEventFilter> WindowSystemEventFilter()
{
    if (!RunsOnX11())
        return nullptr;
    return std::make_unique<x11::TMadeUpSizeFilter>();
}

bool WindowSystemPlacesWindows()
{
    return !RunsOnWayland();
}

bool DesktopComposites()
{
    return RunsOnWayland() || (RunsOnX11() && x11::CompositingManagerRuns());
}

}  // namespace rechnomat::platform
