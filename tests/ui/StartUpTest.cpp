/*
 * Follows the window's place and height from the settings file to the form and back. The text
 * given to the fixture is what the form reads at start-up, and close() writes the present values,
 * which are compared byte for byte. The last two tests provoke failures and catch the reports with
 * TReportRecorder.
 */
#include <QtTest>

#include "tests/ui/FormFixture.h"
#include "tests/ui/ReportRecorder.h"

namespace rechnomat::test {

class TestStartUp : public QObject {
    Q_OBJECT

private slots:
    void startsAtTheDefaultsAndStoresThePlaceAtClose()
    {
        TFormFixture f;
        QCOMPARE(f.form1->frameGeometry(), QRect(100, 0, 127, 118));
        QCOMPARE(f.form1->SpeedButton10->text(), QStringLiteral(","));
        QVERIFY2(!std::filesystem::exists(f.SettingsFile()), "start-up creates no file");
        f.form1->close();
        QCOMPARE(TTempFolder::Read(f.SettingsFile()), std::string("[Window]\r\nLeft=100\r\nTop=0\r\nHeight=118\r\n"));
    }

    void restoresTheStoredPlaceAndKeepsTheRestOfTheFile()
    {
        // Hexadecimal is read in both spellings, 0x40 as 64 and the quoted $20 as 32, and the
        // section is found despite its blanks and small letters. Closing replaces the three value
        // lines only: left keeps its spelling but loses the blanks around the equals sign.
        const std::string before =
            "; mine\r\n[Other]\r\nKey = value\r\n\r\n  [ window ]\r\nleft = 0x40\r\n"
            "Top=\"$20\"\r\n; below\r\nHeight = 138\r\n";
        TFormFixture f(U',', before);
        QCOMPARE(f.form1->frameGeometry(), QRect(64, 32, 127, 138));
        f.form1->move(150, 50);
        f.form1->close();
        QCOMPARE(TTempFolder::Read(f.SettingsFile()),
                 std::string("; mine\r\n[Other]\r\nKey = value\r\n\r\n  [ window ]\r\nleft=150\r\n"
                             "Top=50\r\n; below\r\nHeight=138\r\n"));
    }

    void unreadableValuesGiveTheDefaults()
    {
        // Each value fails in its own way: a sign before the $, letters after the digits, and a
        // number one above the largest signed 32-bit integer.
        TFormFixture f(U',', "[Window]\r\nLeft=-$40\r\nTop=40px\r\nHeight=2147483648\r\n");
        QCOMPARE(f.form1->frameGeometry(), QRect(100, 0, 127, 118));
    }

    // A place off every screen would leave the window out of reach: it
    // comes back to the default; a place partly on a screen is kept.
    void aPlaceOffEveryScreenComesBack()
    {
        TFormFixture gone(U',', "[Window]\r\nLeft=5000\r\nTop=4000\r\n");
        QCOMPARE(gone.form1->pos(), QPoint(100, 0));
        // At the default size of 127 by 118, a strip of 27 by 68 pixels still lies right of and
        // below the origin.
        TFormFixture partly(U',', "[Window]\r\nLeft=-100\r\nTop=-50\r\n");
        QCOMPARE(partly.form1->pos(), QPoint(-100, -50));
    }

    // A settings file that cannot be written is reported once, and the
    // window closes all the same.
    void anUnwritableFileIsReportedAndTheWindowStillCloses()
    {
        // Declared before the fixture, so it is destroyed after it and also catches reports made
        // while the form goes away.
        TReportRecorder recorder;
        TFormFixture f;
        // A folder at the file's path makes the write fail without relying on access rights.
        std::filesystem::create_directory(f.SettingsFile());
        f.form1->close();
        QVERIFY(!f.form1->isVisible());
        QCOMPARE(recorder.reports.size(), std::size_t(1));
        QCOMPARE(recorder.reports.front(), QStringLiteral("Rechnomat - Amperix|Unable to write to ") +
                                               QString::fromStdString(f.SettingsFile().string()) + u'.');
        // After the failure the form has let go of its settings file, so the second close has
        // nothing to write and reports nothing.
        QVERIFY(f.form1->IniFile == nullptr);
        f.form1->close();
        QCOMPARE(recorder.reports.size(), std::size_t(1));
    }

    void aFailingHandlerIsReportedAndTheCalculatorGoesOn()
    {
        TReportRecorder recorder;
        TFormFixture f;
        f.ClickKeys(QStringLiteral("5 0 ÷ 0 %"));
        QCOMPARE(recorder.reports,
                 std::vector<QString>{QStringLiteral("Rechnomat - Amperix|Floating point division by zero.")});
        QCOMPARE(f.Display(), QStringLiteral("0"));
        // The failed handler left the 50 and the pending division in place, so 50 / 2 gives 25.
        f.ClickKeys(QStringLiteral("2 ="));
        QCOMPARE(f.Display(), QStringLiteral("25"));
    }
};

}  // namespace rechnomat::test

#include "StartUpTest.moc"

namespace rechnomat::test {

int RunStartUpTests(int argc, char** argv)
{
    TestStartUp tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace rechnomat::test
