/*
 * Measures text by painting it on a white image and counting the rows from the first to the last
 * that hold ink. Each measurement is made at ratio 1 and at the row's ratio, and CompareScaled
 * checks the second against the first. The font faces are painted directly through DrawText, then
 * a few labels of both forms are rendered as widgets.
 */
#include <QPainter>
#include <QtTest>

#include "tests/ui/FormFixture.h"
#include "ui/controls/Label.h"

namespace rechnomat::test {

// Every face is drawn at its proportional size on a scaled screen: text
// painted at a device pixel ratio is that many times as tall as at 100 %,
// to the pixel. Digits measure it: every face has them, of one height.
class TestScale : public QObject {
    Q_OBJECT

private:
    static QImage Canvas(const QSize& size, qreal ratio)
    {
        // The image is sized in device pixels while painting stays in logical ones: 60 by 20 at
        // 1.25 is 75 by 25 pixels.
        QImage image(size * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        return image;
    }

    // The height, in device pixels, of what is not white.
    static int InkHeight(const QImage& image)
    {
        // These starting values make a blank image come out negative, for a height of 20 as -1 -
        // 20 + 1 = -20, which CompareScaled rejects.
        int top = image.height();
        int bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) != Qt::white) {
                    top = std::min(top, y);
                    bottom = y;
                }
            }
        }
        return bottom - top + 1;
    }

    static int FaceHeight(const ui::TFontSpec& font, qreal ratio)
    {
        QImage image = Canvas({60, 20}, ratio);
        QPainter painter(&image);
        ui::DrawText(painter, QRect(0, 0, 60, 20), QStringLiteral("2580"), font, Qt::AlignLeft);
        painter.end();
        return InkHeight(image);
    }

    static int LabelHeight(ui::TLabel& label, qreal ratio)
    {
        QImage image = Canvas(label.size(), ratio);
        label.render(&image);
        return InkHeight(image);
    }

    static void CompareScaled(const QString& what, int atFull, int scaled, qreal ratio)
    {
        // One pixel of difference is left for rounding: 7 px at 125 % should be 8.75, so 8 and 9
        // pass and 10 fails.
        QVERIFY2(atFull > 0 && qAbs(scaled - atFull * ratio) <= 1,
                 qPrintable(QStringLiteral("%1: %2 px at 100 %, %3 px at %4 %")
                                .arg(what)
                                .arg(atFull)
                                .arg(scaled)
                                .arg(ratio * 100)));
    }

private slots:
    void textGrowsWithTheScale_data()
    {
        QTest::addColumn<qreal>("ratio");
        for (const qreal ratio : {1.25, 1.5, 1.75, 2.0, 3.0})
            QTest::newRow(qPrintable(QStringLiteral("%1 %").arg(ratio * 100))) << ratio;
    }

    void textGrowsWithTheScale()
    {
        QFETCH(qreal, ratio);
        const std::pair<const char*, const ui::TFontSpec&> faces[] = {
            {"Window", ui::Fonts::Window},         {"Digits", ui::Fonts::Digits},
            {"Separator", ui::Fonts::Separator},   {"Operators", ui::Fonts::Operators},
            {"MemoryKeys", ui::Fonts::MemoryKeys}, {"SignChange", ui::Fonts::SignChange},
            {"AboutKey", ui::Fonts::AboutKey},     {"ResultKey", ui::Fonts::ResultKey},
            {"OffKey", ui::Fonts::OffKey},         {"ClearKey", ui::Fonts::ClearKey},
            {"Display", ui::Fonts::Display},       {"DiagnosticRows", ui::Fonts::DiagnosticRows},
        };
        // A failed QVERIFY2 returns from CompareScaled only, so the loop goes on and the remaining
        // faces are measured too.
        for (const auto& [name, font] : faces)
            CompareScaled(QStringLiteral("font %1").arg(name), FaceHeight(font, 1), FaceHeight(font, ratio), ratio);

        TFormFixture f;
        // The digits decide the height here as well, since the minus sign lies within theirs.
        f.form1->LabelDisplay->SetCaption(QStringLiteral("-1250"));
        for (ui::TLabel* label : {f.form1->LabelDisplay, f.form1->Label1, f.form2->Label8})
            CompareScaled(label->Caption(), LabelHeight(*label, 1), LabelHeight(*label, ratio), ratio);
    }
};

}  // namespace rechnomat::test

#include "ScaleTest.moc"

namespace rechnomat::test {

int RunScaleTests(int argc, char** argv)
{
    TestScale tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace rechnomat::test
