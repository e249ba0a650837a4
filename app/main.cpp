// Rechnomat: the program body.

#include "Accessibility.h"
#include "Application.h"
#include "ApplicationTitle.h"
#include "Arithmetic.h"
#include "ClassicStyle.h"
#include "ErrorReport.h"
#include "InterfaceFonts.h"
#include "LocaleDecimalSeparator.h"
#include "ProgramFolder.h"
#include "ProgramIcon.h"
#include "SessionBus.h"
#include "SettingsLocation.h"
#include "Unit1.h"
#include "Unit2.h"

using namespace rechnomat;

int main(int, char** argv)
{
    ResetFloatEnvironment();
    const char32_t separator = platform::ReadLocaleSeparator();
    // Wayland lets no window keep itself on top or choose its place, and
    // both are the point of this program: it runs through XWayland unless
    // the user chose a platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    platform::KeepSessionBusFromAutolaunching();
    ui::UseProgramFontConfiguration(QString::fromStdString(platform::ProgramFolder().string()));
    // The calculator has its own fixed look; the desktop's palette and
    // fonts would only cost start-up time.
    QApplication::setDesktopSettingsAware(false);
    std::jthread fontConfiguration = ui::PrepareFontConfiguration();

    int argumentCount = 1;  // the command line is not read
    platform::TApplication application(argumentCount, argv);
    fontConfiguration.join();
    platform::SetApplicationTitle(QStringLiteral("Rechnomat - Amperix"));
    ui::LoadInterfaceFonts();
    ui::UseClassicLook(application);
    application.setWindowIcon(ui::ProgramIcon());
    ui::InstallAccessibleInterfaces();

    ui::TForm1 form1(platform::SettingsLocation(platform::ProgramFolder(), "Rechnomat.ini"), separator);
    platform::RunReportingFailures([&] { form1.FormCreate(); });
    ui::TForm2 form2(&form1);
    form1.SetAboutDialog(form2);
    form1.show();
    form1.activateWindow();  // also where no window manager activates it
    return QApplication::exec();
}
