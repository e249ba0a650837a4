#include "ui/look/InterfaceFonts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

#include "ui/look/FontStrikes.h"

namespace rechnomat::ui {

void UseProgramFontConfiguration(const QString& programFolder)
{
    const QString configuration = QDir(programFolder).filePath(QStringLiteral("../share/rechnomat/fonts.conf"));
    if (QFileInfo::exists(configuration))
        qputenv("FONTCONFIG_FILE", QFile::encodeName(QDir::cleanPath(configuration)));
}

std::jthread PrepareFontConfiguration()
{
    return std::jthread([] { FcInit(); });
}

void LoadInterfaceFonts()
{
    QFile file(QStringLiteral(":/fonts/ms_sans_serif.ttf"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray font = file.readAll();
    // The 8- and 10-point strikes: the window's face and the "=" key's.
    for (const int pixelSize : {13, 16})
        QFontDatabase::addApplicationFontFromData(WithOnlyStrike(font, pixelSize));
}

}  // namespace rechnomat::ui
