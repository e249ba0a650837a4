// Rechnomat: the program body.

#include <QApplication>

#include <filesystem>

#include "Arithmetic.h"
#include "ClassicStyle.h"
#include "InterfaceFonts.h"
#include "LocaleDecimalSeparator.h"
#include "LocaleSeparator.h"
#include "ProgramIcon.h"
#include "Unit1.h"
#include "Unit2.h"

using namespace rechnomat;

namespace {

QString ProgramFolder()
{
    return QString::fromStdString(std::filesystem::canonical("/proc/self/exe").parent_path().string());
}

}  // namespace

int main(int argc, char** argv)
{
    ResetFloatEnvironment();
    SetLocaleSeparator(platform::ReadLocaleSeparator());
    ui::UseProgramFontConfiguration(ProgramFolder());
    // The calculator has its own fixed look; the desktop's palette and
    // fonts would only cost start-up time.
    QApplication::setDesktopSettingsAware(false);

    QApplication application(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Rechnomat - Amperix"));
    ui::LoadInterfaceFonts();
    ui::UseClassicLook(application);
    application.setWindowIcon(ui::ProgramIcon());

    ui::TForm1 form1;
    form1.FormCreate();
    ui::TForm2 form2(&form1);
    form1.SetAboutDialog(form2);
    form1.show();
    return QApplication::exec();
}
