#include "ui/look/InterfaceFonts.h"

#include <QFontDatabase>
#include <QResource>

#include <fontconfig/fontconfig.h>

#include "ui/look/FontStrikes.h"

namespace rechnomat::ui {

namespace {

// The face's bytes where the program holds them, uncompressed: no copy.
QByteArray Face(const QString& name)
{
    return QResource(QStringLiteral(":/fonts/") + name).uncompressedData();
}

}  // namespace

void UseOnlyProgramFonts()
{
    FcConfig* configuration = FcConfigCreate();
    FcConfigSetCurrent(configuration);
    FcConfigDestroy(configuration);  // the current configuration holds its own reference
}

void LoadInterfaceFonts()
{
    for (const char* outline : {"LiberationSans-Bold.ttf", "LiberationSans-Regular.ttf",
                                "LiberationSansNarrow-Bold.ttf", "LiberationSansNarrow-Regular.ttf"})
        QFontDatabase::addApplicationFontFromData(Face(QLatin1String(outline)));
    const QByteArray bitmap = Face(QStringLiteral("ms_sans_serif.ttf"));
    // The 8- and 10-point strikes: the window's face and the "=" key's.
    for (const int pixelSize : {13, 16})
        QFontDatabase::addApplicationFontFromData(WithOnlyStrike(bitmap, pixelSize));
}

}  // namespace rechnomat::ui
