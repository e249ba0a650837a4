#include <QDir>
#include <QImage>
#include <QMetaType>
#include <QtTest>

#include <cmath>

#include "tests/ui/FormFixture.h"
#include "ui/look/ClassicLook.h"

Q_DECLARE_METATYPE(rechnomat::ui::TColourScheme)

namespace rechnomat::test {

// The windows draw the same pixels on every machine, whatever fonts and
// font versions it has: each state is compared with its picture in
// tests/data/pictures. A picture that differs is written to
// pictures/ in the test's working folder, to be looked at (and, where the
// look changed on purpose, copied over the old one).
class TestPictures : public QObject {
    Q_OBJECT

private:
    static QImage Render(QWidget& window, qreal ratio)
    {
        QImage image(window.size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);  // the rounded corners are not drawn
        window.render(&image);
        image.setDevicePixelRatio(1);
        return image;
    }

    static int DifferingPixels(const QImage& drawn, const QImage& expected)
    {
        if (drawn.size() != expected.size())
            return drawn.width() * drawn.height();
        int differing = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x)
                differing += drawn.pixel(x, y) != expected.pixel(x, y);
        }
        return differing;
    }

    // At 100 % the faces are drawn from their bitmap strikes and from
    // outlines smoothed or hinted by their own instructions, the same to the
    // pixel everywhere. At other scales the bitmap face gives way to the
    // condensed outline face, whose monochrome rasterisation differs between
    // FreeType versions in single dropout pixels (2.13 leaves pixels of a
    // round glyph that 2.12 fills: 9 in the About dialog at 150 and 200 %).
    static void Compare(const QImage& drawn, const QString& name, qreal ratio)
    {
        const QString pictureName = QStringLiteral("%1-%2.png").arg(name).arg(ratio * 100);
        const QImage expected(QStringLiteral(RECHNOMAT_TEST_DATA "/pictures/") + pictureName);
        const int differing = DifferingPixels(drawn, expected.convertToFormat(QImage::Format_RGB32));
        const int allowed = ratio == 1 ? 0 : 16;
        if (differing > allowed) {
            QDir().mkpath(QStringLiteral("pictures"));
            drawn.save(QStringLiteral("pictures/") + pictureName);
        }
        QVERIFY2(differing <= allowed,
                 qPrintable(QStringLiteral("%1: %2 pixels differ from the picture, see pictures/%1")
                                .arg(pictureName)
                                .arg(differing)));
    }

    // The desktop's high contrast asked for while the windows are made.
    class TSchemeInUse {
    public:
        explicit TSchemeInUse(ui::TColourScheme scheme) { ui::UseColours(scheme); }
        ~TSchemeInUse() { ui::UseColours(ui::TColourScheme::Classic); }
    };

    // WCAG's relative luminance of an sRGB colour, and the contrast ratio
    // of two.
    static double Luminance(const QColor& colour)
    {
        const auto linear = [](int value) {
            const double channel = value / 255.0;
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
    }

    static double ContrastRatio(const QColor& one, const QColor& other)
    {
        const double first = Luminance(one);
        const double second = Luminance(other);
        return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
    }

    // The result with the memory and the rows, with this separator, and
    // with the comma the About dialog.
    static void CompareResultAndAbout(char32_t separator, const QString& name, const QString& look, qreal ratio)
    {
        TFormFixture f(separator, "[Window]\r\nHeight=200\r\n");
        f.Type(QStringLiteral("1/3000"));
        f.Press(Qt::Key_Return);
        f.Press(Qt::Key_PageDown);
        f.Press(Qt::Key_Home);
        f.form1->Timer1Timer();
        Compare(Render(*f.form1, ratio), name + look, ratio);
        if (separator == U',')
            Compare(Render(*f.form2, ratio), QStringLiteral("about") + look, ratio);
    }

private slots:
    void windowsLookTheSameEverywhere_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<uint>("separator");
        QTest::addColumn<QString>("name");
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            const QString scale = QStringLiteral(" at %1 %").arg(ratio * 100);
            QTest::newRow(qPrintable(QStringLiteral("comma") + scale))
                << ratio << uint(U',') << QStringLiteral("result");
            // ps_AF's separator, which only the fallback face has.
            QTest::newRow(qPrintable(QStringLiteral("Arabic separator") + scale))
                << ratio << uint(U'\u066B') << QStringLiteral("result-arabic-separator");
        }
    }

    // A result wider than the display, with the memory indicator and the
    // diagnostic rows; a key with the focus frame; the About dialog.
    void windowsLookTheSameEverywhere()
    {
        QFETCH(qreal, ratio);
        QFETCH(uint, separator);
        QFETCH(QString, name);
        CompareResultAndAbout(separator, name, QString(), ratio);
    }

    void windowsInHighContrast_data()
    {
        QTest::addColumn<ui::TColourScheme>("scheme");
        QTest::addColumn<QString>("look");
        QTest::newRow("dark on light") << ui::TColourScheme::HighContrast << "-high-contrast";
        QTest::newRow("light on dark") << ui::TColourScheme::HighContrastInverse << "-high-contrast-inverse";
    }

    // The same layout, sizes, texts and faces in the colours of high
    // contrast.
    void windowsInHighContrast()
    {
        QFETCH(ui::TColourScheme, scheme);
        QFETCH(QString, look);
        const TSchemeInUse inUse(scheme);
        CompareResultAndAbout(U',', QStringLiteral("result"), look, 1);
    }

    // Each text of the keys, the display, the indicator, the caption bar,
    // the menus and the hints stands out at least 7:1 from what lies under
    // it, and so do the keys' edges from their faces.
    void everyTextStandsOutInHighContrast_data()
    {
        QTest::addColumn<ui::TColourScheme>("scheme");
        QTest::newRow("dark on light") << ui::TColourScheme::HighContrast;
        QTest::newRow("light on dark") << ui::TColourScheme::HighContrastInverse;
    }

    void everyTextStandsOutInHighContrast()
    {
        QFETCH(ui::TColourScheme, scheme);
        const ui::TColours& colours = ui::ColoursOf(scheme);
        const std::tuple<const char*, QColor, QColor> pairs[] = {
            {"digits", colours.Digits, colours.BtnFace},
            {"operators", colours.Operators, colours.BtnFace},
            {"About key", colours.AboutKey, colours.BtnFace},
            {"other keys and rows", colours.WindowText, colours.BtnFace},
            {"keys' edges", colours.DarkShadow, colours.BtnFace},
            {"display", colours.WindowText, colours.Window},
            {"memory indicator", colours.MemoryHeld, colours.Window},
            {"caption", colours.CaptionText, colours.ActiveCaption},
            {"caption's end", colours.CaptionText, colours.ActiveCaptionGradient},
            {"chosen menu item", colours.HighlightText, colours.Highlight},
            {"hint", colours.WindowText, colours.InfoBk},
        };
        for (const auto& [what, text, under] : pairs)
            QVERIFY2(ContrastRatio(text, under) >= 7,
                     qPrintable(QStringLiteral("%1: %2:1").arg(QLatin1String(what)).arg(ContrastRatio(text, under))));
    }
};

}  // namespace rechnomat::test

#include "PicturesTest.moc"

namespace rechnomat::test {

int RunPicturesTests(int argc, char** argv)
{
    TestPictures tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace rechnomat::test
