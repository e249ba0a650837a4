#include "ui/StartUp.h"

#include <QApplication>

#include "platform/ApplicationTitle.h"
#include "ui/Accessibility.h"
#include "ui/ClassicStyle.h"
#include "ui/FailureReport.h"
#include "ui/InterfaceFonts.h"
#include "ui/ProgramIcon.h"

namespace rechnomat::ui {

namespace {

// The taskbar's entry and the error report's caption.
constexpr char16_t ApplicationTitle[] = u"Rechnomat - Amperix";

// What desktops match the window to its desktop entry by: on X11 the
// window's class (WM_CLASS "rechnomat", "Rechnomat", the entry's
// StartupWMClass), also what a desktop shows for the window where no entry
// is installed, and the entry's name, which on Wayland is the window's app
// id. The settings folder keeps its own name.
constexpr char16_t ApplicationName[] = u"Rechnomat";

}  // namespace

std::jthread PrepareApplication(const QString& programFolder)
{
    UseProgramFontConfiguration(programFolder);
    // The calculator has its own fixed look; the desktop's palette and
    // fonts would only cost start-up time.
    QApplication::setDesktopSettingsAware(false);
    return PrepareFontConfiguration();
}

void SetUpApplication(QApplication& application)
{
    platform::SetApplicationTitle(QString::fromUtf16(ApplicationTitle));
    QApplication::setApplicationName(QString::fromUtf16(ApplicationName));
    QApplication::setDesktopFileName(QStringLiteral(RECHNOMAT_DESKTOP_ENTRY));
    LoadInterfaceFonts();
    UseClassicLook(application);
    application.setWindowIcon(ProgramIcon());
    InstallAccessibleInterfaces();
}

TWindows::TWindows(platform::TSettingsLocation settings, char32_t decimalSeparator)
    : Form1(std::move(settings), decimalSeparator)
{
    RunReportingFailures([this] { Form1.FormCreate(); });
    Form2 = std::make_unique<TForm2>(&Form1);
    Form1.SetAboutDialog(*Form2);
}

}  // namespace rechnomat::ui
