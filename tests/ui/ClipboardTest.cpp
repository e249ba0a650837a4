/*
 * Drives copy and paste through the main window's keys and the display's popup menu, then compares
 * the clipboard, the display and the calculator's registers with what is expected. A test slot
 * builds its own form, so no calculator state passes from one to the next, but the clipboard
 * outlives the form, and a test that depends on its content sets it first. Slots ending in _data
 * supply the rows that the slot of the same name fetches. Input goes to the windows as mouse and
 * key events, so focus, hit-testing and the keypad lock take part in the result.
 */
#include <QAccessible>
#include <QClipboard>
#include <QtTest>

#include "tests/ui/FormFixture.h"
#include "tests/ui/ReportRecorder.h"
#include "ui/controls/Label.h"
#include "ui/controls/MemoryIndicator.h"
#include "ui/controls/Panel.h"
#include "ui/controls/PopupMenu.h"
#include "ui/controls/PushButton.h"

namespace rechnomat::test {

// Copy and paste with the keys and the display's menu. The headless
// platform's clipboard lives in the process, so the tests set and read it
// directly.
class TestClipboard : public QObject {
    Q_OBJECT

private:
    static QString Clipboard() { return QGuiApplication::clipboard()->text(); }
    static void SetClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

    // The registers, the display, the lock and the memory indicator.
    static QString State(const TFormFixture& f)
    {
        // One string lets a single comparison cover everything, and a failure prints both states
        // side by side. The registers are cast to double and printed in the default format, so
        // this spots a change but does not check exact digits.
        const TRegisters& r = f.form1->Calculator().Registers();
        return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
            .arg(f.Display())
            .arg(static_cast<double>(r.PrevVal))
            .arg(static_cast<double>(r.LastVal))
            .arg(static_cast<double>(r.Memo))
            .arg(int(r.LAction))
            .arg(r.LButton)
            .arg(f.form1->Calculator().KeypadEnabled())
            .arg(f.form1->PanelMemo->Held());
    }

    static void RightClick(const TFormFixture& f, const QWidget* control)
    {
        // The click goes to the window at the control's centre, so hit-testing picks the receiver.
        // A menu may show only later; callers that need it wait until it is visible.
        QTest::mouseClick(f.Window(), Qt::RightButton, {}, f.CentreOf(control));
    }

    static void Choose(const TFormFixture& f, QAction* item)
    {
        // The menu is a window of its own, so the click must go to its handle, in the menu's
        // coordinates. It has to be open already: only then are the handle and the layout of its
        // items there.
        QTest::mouseClick(f.form1->PopupMenu1->windowHandle(), Qt::LeftButton, {},
                          f.form1->PopupMenu1->actionGeometry(item).center());
    }

private slots:
    void copyPutsTheDisplayAsShownInEveryState_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        // clang-format off
        QTest::newRow("comma") << "," << "1 ÷ 3 =" << "0,333333333333333";
        QTest::newRow("point") << "." << "2 ÷ 3 =" << "0.666666666666667";
        // The repeated = multiplies by the first factor again: 1E9 x 1E9 = 1E18, then x 1E9 =
        // 1E27.
        QTest::newRow("E notation") << "," << "1 0 0 0 0 0 0 0 0 0 x = =" << "1E27";
        // The minus is an operator here, not a sign, so the entry reads "4," and is copied with
        // its trailing separator.
        QTest::newRow("typed, unfinished") << "," << "- 4 ," << "4,";
        QTest::newRow("error text, keypad locked") << "," << "5 ÷ 0 =" << "ERROR - OVERFLOW";
        // clang-format on
    }

    void copyPutsTheDisplayAsShownInEveryState()
    {
        QFETCH(QString, separator);
        QFETCH(QString, keys);
        QFETCH(QString, display);
        TFormFixture f(separator.toUcs4().front());
        // Rows spell the separator as a comma, but the key is found by its caption, which is the
        // separator in use, hence the swap.
        f.ClickKeys(QString(keys).replace(u',', separator));
        const QString before = State(f);
        for (Qt::KeyboardModifiers modifiers :
             {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
            // Reset for both shortcuts; otherwise the second would pass on the text left by the
            // first.
            SetClipboard(QStringLiteral("something else"));
            f.Press(Qt::Key_C, modifiers);
            QCOMPARE(Clipboard(), display);
        }
        QCOMPARE(State(f), before);
    }

    void pasteEntersTheNumberAsRecallDoes()
    {
        TFormFixture f;
        // A tab, a no-break space between the digit groups and a line end, all of which paste must
        // drop to read 1234,5.
        SetClipboard(QStringLiteral("\t1\u00A0234,5\r\n"));
        f.ClickKeys(QStringLiteral("2 +"));
        f.Press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.Display(), QStringLiteral("1234,5"));
        QCOMPARE(SpokenName(f.form1->LabelDisplay), QStringLiteral("Wyświetlacz: 1234,5"));
        // The pasted number is the second operand of the waiting addition: 2 + 1234,5 = 1236,5.
        f.ClickKeys(QStringLiteral("="));
        QCOMPARE(f.Display(), QStringLiteral("1236,5"));
        SetClipboard(QStringLiteral("7"));
        f.Press(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        // A pasted number stays open for typing: 5 is appended to 7 instead of starting a new
        // entry.
        f.ClickKeys(QStringLiteral("5"));
        QCOMPARE(f.Display(), QStringLiteral("75"));
        QCOMPARE(Clipboard(), QStringLiteral("7"));
    }

    void aClipboardWithoutANumberRingsOnceAndChangesNothing_data()
    {
        QTest::addColumn<QString>("clipboard");
        // The form uses the comma as its separator here, so a point is not accepted, neither as a
        // decimal sign nor between groups.
        QTest::newRow("point with a comma separator") << "1.5";
        QTest::newRow("grouped by points") << "1.234,5";
        QTest::newRow("currency") << "12,50 zł";
        QTest::newRow("formula") << "=2+3";
        QTest::newRow("empty") << "";
        QTest::newRow("over 1000 characters") << QString(1001, u'1');
        QTest::newRow("beyond the range") << "1E5000";
    }

    void aClipboardWithoutANumberRingsOnceAndChangesNothing()
    {
        QFETCH(QString, clipboard);
        TFormFixture f;
        TReportRecorder recorder;
        int bells = 0;
        f.form1->Bell = [&bells] { ++bells; };
        // Fills the memory with 4, leaves 2 + waiting and 3 as an open entry, so that a change to
        // one of them would show in State.
        f.ClickKeys(QStringLiteral("4 >M C 2 + 3"));
        const QString before = State(f);
        SetClipboard(clipboard);
        f.Press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(bells, 1);
        QCOMPARE(State(f), before);
        // A refused paste rings the bell but must not be recorded as a report.
        QVERIFY(recorder.reports.empty());
        // Shows that the entry is still open: 4 makes 34 of the 3, and 2 + 34 = 36. Had the paste
        // closed the entry, the result would be 6.
        f.ClickKeys(QStringLiteral("4 ="));
        QCOMPARE(f.Display(), QStringLiteral("36"));
    }

    void pasteInTheErrorStateLeavesTheKeypadLocked()
    {
        TFormFixture f;
        f.ClickKeys(QStringLiteral("5 ÷ 0 ="));
        SetClipboard(QStringLiteral("4"));
        f.Press(Qt::Key_V, Qt::ControlModifier);
        // Paste replaces the error text but does not end the error state.
        QCOMPARE(f.Display(), QStringLiteral("4"));
        QVERIFY(!f.form1->Calculator().KeypadEnabled());
        // The lock works by making the panel transparent to the mouse, so the click on 7 below
        // passes the key by.
        QVERIFY(f.form1->PanelNum->testAttribute(Qt::WA_TransparentForMouseEvents));
        f.ClickKeys(QStringLiteral("7"));
        QCOMPARE(f.Display(), QStringLiteral("4"));
    }

    // Insert with any modifier recalls the memory, as it always did; other
    // combinations of C and V are not copy and paste.
    void otherKeysKeepTheirMeaning()
    {
        TFormFixture f;
        SetClipboard(QStringLiteral("9"));
        f.ClickKeys(QStringLiteral("5 >M C"));
        // Many programs copy and paste with these two combinations. Memory holds 5 and the
        // clipboard 9, so the display tells a recall from a paste.
        for (auto modifiers : {Qt::ShiftModifier, Qt::ControlModifier}) {
            f.Press(Qt::Key_Insert, modifiers);
            QCOMPARE(f.Display(), QStringLiteral("5"));
            f.ClickKeys(QStringLiteral("C"));
        }
        f.Press(Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
        f.Press(Qt::Key_V, Qt::NoModifier);
        f.Press(Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
        // A paste would have shown 9, and a copy would have put 0 on the clipboard.
        QCOMPARE(f.Display(), QStringLiteral("0"));
        QCOMPARE(Clipboard(), QStringLiteral("9"));
    }

    void theDisplaysMenuCopiesAndPastes()
    {
        TFormFixture f;
        ui::TPopupMenu* menu = f.form1->PopupMenu1;
        SetClipboard(QStringLiteral("abc"));
        RightClick(f, f.form1->LabelDisplay);
        QVERIFY(QTest::qWaitFor([&] { return menu->isVisible(); }));
        QVERIFY(f.form1->Kopiuj1->isEnabled());
        QVERIFY2(!f.form1->Wklej1->isEnabled(), "no number on the clipboard");
        QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([&] { return !menu->isVisible(); }));

        // Changed while the menu is closed: the paste item must be enabled afresh when the menu
        // opens again, not keep its earlier state.
        SetClipboard(QStringLiteral(" 42 "));
        RightClick(f, f.form1->LabelDisplay);
        QVERIFY(QTest::qWaitFor([&] { return menu->isVisible(); }));
        QVERIFY(f.form1->Wklej1->isEnabled());
        Choose(f, f.form1->Wklej1);
        QVERIFY(QTest::qWaitFor([&] { return !menu->isVisible(); }));
        QCOMPARE(f.Display(), QStringLiteral("42"));

        RightClick(f, f.form1->LabelDisplay);
        QVERIFY(QTest::qWaitFor([&] { return menu->isVisible(); }));
        Choose(f, f.form1->Kopiuj1);
        // The clipboard held " 42 " with spaces until now, so the bare 42 proves that the copy
        // took place.
        QCOMPARE(Clipboard(), QStringLiteral("42"));
    }

    void theMenuWorksWhileTheKeypadIsLocked()
    {
        TFormFixture f;
        f.ClickKeys(QStringLiteral("0 ÷ 0 ="));
        RightClick(f, f.form1->LabelDisplay);
        QVERIFY(QTest::qWaitFor([&] { return f.form1->PopupMenu1->isVisible(); }));
        Choose(f, f.form1->Kopiuj1);
        QCOMPARE(Clipboard(), QStringLiteral("ERROR - DIVIDE ERROR"));
    }

    void rightClicksOnKeysStillDoNothing()
    {
        TFormFixture f;
        for (const QString& key : {QStringLiteral("7"), QStringLiteral("="), QStringLiteral("C")}) {
            RightClick(f, f.Key(key));  // delivered at once, with any menu it opens
            // Asks for a popup of any widget, not just PopupMenu1.
            QVERIFY(QApplication::activePopupWidget() == nullptr);
        }
        QCOMPARE(f.Display(), QStringLiteral("0"));
    }

    void theMenuItemsHaveNamesAndShowTheirKeys()
    {
        TFormFixture f;
        // The names can be read without opening the menu. Exactly two children means that there is
        // no separator line either.
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(f.form1->PopupMenu1);
        QCOMPARE(menu->childCount(), 2);
        QCOMPARE(menu->child(0)->text(QAccessible::Name), QStringLiteral("Kopiuj"));
        QCOMPARE(menu->child(0)->text(QAccessible::Accelerator), QStringLiteral("Ctrl+C"));
        QCOMPARE(menu->child(1)->text(QAccessible::Name), QStringLiteral("Wklej"));
        QCOMPARE(menu->child(1)->text(QAccessible::Accelerator), QStringLiteral("Ctrl+V"));
    }

    // Grey face in a raised edge, the chosen item white on navy, a disabled
    // one embossed in grey.
    void theMenuHasTheClassicLook()
    {
        TFormFixture f;
        ui::TPopupMenu* menu = f.form1->PopupMenu1;
        // Text that is not a number, so that the paste item is drawn disabled.
        SetClipboard(QStringLiteral("abc"));
        RightClick(f, f.form1->LabelDisplay);
        QVERIFY(QTest::qWaitFor([&] { return menu->isVisible(); }));
        menu->setActiveAction(f.form1->Kopiuj1);
        const QImage image = menu->grab().toImage();
        const QRect copy = menu->actionGeometry(f.form1->Kopiuj1);
        const QRect paste = menu->actionGeometry(f.form1->Wklej1);
        QCOMPARE(copy.height(), 17);
        QCOMPARE(copy.topLeft(), QPoint(3, 3));
        // Gathers the distinct colours of a rectangle. QRect's right and bottom are the last
        // pixels inside it, so both loops include them.
        auto colorsIn = [&](const QRect& rect) {
            QSet<QRgb> colors;
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                for (int x = rect.left(); x <= rect.right(); ++x)
                    colors.insert(image.pixel(x, y));
            }
            return colors;
        };
        // The sets must match exactly, so even one blended pixel from smoothed text would fail.
        QCOMPARE(colorsIn(copy), (QSet<QRgb>{ui::Colors::Highlight.rgb(), ui::Colors::HighlightText.rgb()}));
        QCOMPARE(colorsIn(paste),
                 (QSet<QRgb>{ui::Colors::BtnFace.rgb(), ui::Colors::BtnHighlight.rgb(), ui::Colors::BtnShadow.rgb()}));
        // The raised edge from outside in: light near the top left, and at the bottom right the
        // dark line outermost with the grey one inside it.
        QCOMPARE(image.pixelColor(1, 1), ui::Colors::BtnHighlight);
        QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), ui::Colors::DarkShadow);
        QCOMPARE(image.pixelColor(image.width() - 2, image.height() - 2), ui::Colors::BtnShadow);
        menu->hide();
    }
};

}  // namespace rechnomat::test

#include "ClipboardTest.moc"

namespace rechnomat::test {

// Returns qExec's result, which is 0 when all tests pass. The moc output is included above at file
// scope, after the class it describes.
int RunClipboardTests(int argc, char** argv)
{
    TestClipboard tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace rechnomat::test
