#include "InterfaceFonts.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

namespace rechnomat::ui {

void UseProgramFontConfiguration(const QString& programFolder)
{
    const QString configuration = QDir(programFolder).filePath(QStringLiteral("../share/rechnomat/fonts.conf"));
    if (QFileInfo::exists(configuration))
        qputenv("FONTCONFIG_FILE", QFile::encodeName(QDir::cleanPath(configuration)));
}

void LoadInterfaceFonts()
{
    QFontDatabase::addApplicationFont(QStringLiteral(RECHNOMAT_SANS_SERIF_FONT));
}

}  // namespace rechnomat::ui
