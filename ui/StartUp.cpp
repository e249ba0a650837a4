#include "ui/StartUp.h"

#include <QApplication>

#include "platform/ApplicationTitle.h"
#include "platform/window/DesktopContrast.h"
#include "ui/FailureReport.h"
#include "ui/accessibility/Accessibility.h"
#include "ui/look/ClassicLook.h"
#include "ui/look/ClassicStyle.h"
#include "ui/look/InterfaceFonts.h"
#include "ui/look/ProgramIcon.h"

namespace rechnomat::ui {

namespace {

// The taskbar's entry and the error report's caption.
constexpr char16_t ApplicationTitle[] = u"Rechnomat - Amperix";

// The window's class on X11 (WM_CLASS "rechnomat", "Rechnomat"), which
// desktops match to the desktop entry's StartupWMClass and show where no
// entry is installed, and the application's name to a screen reader. The
// settings folder keeps its own name.
constexpr char16_t ApplicationName[] = u"Rechnomat";

TColourScheme SchemeFor(platform::TDesktopContrast contrast)
{
    switch (contrast) {
    case platform::TDesktopContrast::High: return TColourScheme::HighContrast;
    case platform::TDesktopContrast::HighInverse: return TColourScheme::HighContrastInverse;
    case platform::TDesktopContrast::Usual: break;
    }
    return TColourScheme::Classic;
}

}  // namespace

void PrepareApplication()
{
    UseOnlyProgramFonts();
    // The calculator has its own fixed look; the desktop's palette and
    // fonts would only cost start-up time.
    QApplication::setDesktopSettingsAware(false);
}

void SetUpApplication(QApplication& application)
{
    platform::SetApplicationTitle(QString::fromUtf16(ApplicationTitle));
    QApplication::setApplicationName(QString::fromUtf16(ApplicationName));
    // The window's app id on Wayland, which desktops match to the entry.
    QApplication::setDesktopFileName(QStringLiteral(RECHNOMAT_DESKTOP_ENTRY));
    LoadInterfaceFonts();
    UseColours(SchemeFor(platform::DesktopContrast()));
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
