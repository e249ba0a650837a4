// The window tests run headless at one device pixel per pixel, started as
// the program starts, with its own fonts and look and no desktop settings.

#include <QApplication>

#include "tests/ui/UiTests.h"
#include "ui/StartUp.h"

int main(int argc, char** argv)
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    rechnomat::ui::PrepareApplication();
    QApplication application(argc, argv);
    rechnomat::ui::SetUpApplication(application);
    return rechnomat::test::RunUiTests(argc, argv);
}
