/*
 * Points fontconfig at the program's own file through the environment, so
 * UseProgramFontConfiguration has to run before PrepareFontConfiguration starts FcInit, which
 * reads it.
 */
#include "InterfaceFonts.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

namespace rechnomat::ui {

void UseProgramFontConfiguration(const QString& programFolder)
{
    const QString configuration = QDir(programFolder).filePath(QStringLiteral("../share/rechnomat/fonts.conf"));
    if (QFileInfo::exists(configuration))
        qputenv("FONTCONFIG_FILE", QFile::encodeName(QDir::cleanPath(configuration)));
}

// The thread joins when destroyed, so a caller that drops the result waits here.
std::jthread PrepareFontConfiguration()
{
    return std::jthread([] { FcInit(); });
}

void LoadInterfaceFonts()
{
    QFontDatabase::addApplicationFont(QStringLiteral(RECHNOMAT_SANS_SERIF_FONT));
}

}  // namespace rechnomat::ui
