#include "platform/window/WindowSystem.h"

#include <QGuiApplication>
#include <QString>
#include <QStringList>

#include <optional>

#include "platform/wayland/Display.h"
#include "platform/x11/Display.h"
#include "platform/x11/DisplayConnection.h"
#include "platform/x11/MadeUpSizes.h"

namespace rechnomat::platform {

namespace {

// What the choice found of each display; nothing where it did not ask.
std::optional<x11::TDisplayProblem> xProblem;
std::string xRefusal;
std::optional<wayland::TDisplayProblem> waylandProblem;

std::string XDisplayProblem(const std::string& display)
{
    if (display.empty())
        return "no X display is set (DISPLAY is empty)";
    const std::string named = "the X display \"" + display + "\"";
    switch (xProblem.value_or(x11::TDisplayProblem::Unreachable)) {
    case x11::TDisplayProblem::None: return named + " answers, but the toolkit cannot start on it";
    case x11::TDisplayProblem::Unreachable: return named + " cannot be reached";
    case x11::TDisplayProblem::Refused: return named + " refuses the connection (\"" + xRefusal + "\")";
    case x11::TDisplayProblem::Silent: return named + " does not answer";
    case x11::TDisplayProblem::NoMemory: return named + " cannot be reached: too little memory";
    case x11::TDisplayProblem::BadName: return "\"" + display + "\" is not the name of an X display";
    case x11::TDisplayProblem::NoSuchScreen: return named + " has no such screen";
    }
    return named + " cannot be reached";
}

std::string WaylandDisplayProblem()
{
    const std::string named = "the Wayland display \"" + wayland::DisplayName().toStdString() + "\"";
    switch (waylandProblem.value_or(wayland::TDisplayProblem::Unreachable)) {
    case wayland::TDisplayProblem::None: return named + " answers, but the toolkit cannot start on it";
    case wayland::TDisplayProblem::Silent: return named + " does not answer";
    case wayland::TDisplayProblem::Unreachable: break;
    }
    return named + " cannot be reached";
}

std::string ProblemOf(const QString& windowSystem)
{
    if (windowSystem.startsWith(QStringLiteral("xcb")))
        return XDisplayProblem(qEnvironmentVariable("DISPLAY").toStdString());
    if (windowSystem.startsWith(QStringLiteral("wayland")))
        return WaylandDisplayProblem();
    return "the window system \"" + windowSystem.toStdString() + "\" cannot be started";
}

}  // namespace

TWindowSystemChoice::TWindowSystemChoice()
{
    x11::PrepareToolkit();
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    xDisplay_ = std::make_unique<x11::TDisplayConnection>(DisplayAnswerTime);
    xProblem = xDisplay_->Problem();
    xRefusal = xDisplay_->Refusal();
    if (xDisplay_->Answers()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        return;
    }
    waylandProblem = wayland::DisplayProblem(DisplayAnswerTime);
    if (waylandProblem == wayland::TDisplayProblem::None)
        qputenv("QT_QPA_PLATFORM", "wayland");
}

TWindowSystemChoice::~TWindowSystemChoice() = default;

bool TWindowSystemChoice::Found() const
{
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

std::string WindowSystemsTried()
{
    if (xProblem)  // asked by the choice, in its order
        return XDisplayProblem(qEnvironmentVariable("DISPLAY").toStdString()) +
               (waylandProblem ? "; " + WaylandDisplayProblem() : "");
    QStringList tried = qEnvironmentVariable("QT_QPA_PLATFORM").split(u';', Qt::SkipEmptyParts);
    if (tried.isEmpty())  // set but empty: the toolkit's own order
        tried = QStringList({QStringLiteral("wayland"), QStringLiteral("xcb")});
    std::string problems;
    for (const QString& windowSystem : tried)
        problems += (problems.empty() ? "" : "; ") + ProblemOf(windowSystem);
    return problems;
}

bool X11Chosen()
{
    return qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QStringLiteral("xcb"));
}

bool XDisplayMayAnswer()
{
    return xProblem.value_or(x11::TDisplayProblem::None) == x11::TDisplayProblem::None;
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
