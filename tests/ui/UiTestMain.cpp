// The window tests run headless at one device pixel per pixel, with the
// program's own fonts and look and no desktop settings.

#include <QApplication>
#include <QtTest>

#include <filesystem>

#include "Accessibility.h"
#include "ApplicationTitle.h"
#include "ClassicStyle.h"
#include "InterfaceFonts.h"
#include "UiTests.h"

int main(int argc, char** argv)
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setDesktopSettingsAware(false);
    const auto folder = std::filesystem::canonical("/proc/self/exe").parent_path();
    rechnomat::ui::UseProgramFontConfiguration(QString::fromStdString(folder.string()));
    QApplication application(argc, argv);
    rechnomat::platform::SetApplicationTitle(QStringLiteral("Rechnomat - Amperix"));
    rechnomat::ui::LoadInterfaceFonts();
    rechnomat::ui::UseClassicLook(application);
    rechnomat::ui::InstallAccessibleInterfaces();
    return rechnomat::test::RunUiTests(argc, argv);
}
