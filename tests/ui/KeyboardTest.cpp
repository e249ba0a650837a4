/*
 * Feeds keys to the calculator's form and checks what they change: the display, the registers, the
 * focus, the window's height or the settings file. Each test builds its own TFormFixture, so none
 * relies on what another left behind. Type and Press send the keys, and a QKeyEvent is built by
 * hand where the scan code or auto-repeat matters. Where the focus tick decides the outcome, the
 * test stops Timer1 and calls Timer1Timer at the chosen step.
 */
#include <QTimer>
#include <QtTest>

#include "tests/ui/FormFixture.h"
#include "ui/controls/Label.h"
#include "ui/controls/MemoryIndicator.h"
#include "ui/controls/Panel.h"
#include "ui/controls/PopupMenu.h"
#include "ui/controls/PushButton.h"

namespace rechnomat::test {

// The keyboard, with real key events through the window system's window;
// the focus timer is stopped and ticked by hand.
class TestKeyboard : public QObject {
    Q_OBJECT

private:
    // At its 1000 ms interval a running timer could tick between two steps and move the focus
    // before the test looks.
    static void StopTheTimer(const TFormFixture& f) { f.form1->Timer1->stop(); }

private slots:
    // The operator rows end in a second operator, which completes the pending operation, so a
    // result is shown and not the last operand: in "2*3*" the second star turns the 3 into 6.
    void typedCharactersReachTheirKeys_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("display");
        // clang-format off
        QTest::newRow("comma separator") << "," << "1,5" << "1,5";
        // The other separator is dropped and the digits around it join, so 1.5 becomes 15.
        QTest::newRow("point does nothing with a comma") << "," << "1.5" << "15";
        QTest::newRow("point separator") << "." << "1.5" << "1.5";
        QTest::newRow("comma does nothing with a point") << "." << "1,5" << "15";
        QTest::newRow("star multiplies") << "," << "2*3*" << "6";
        QTest::newRow("slash divides") << "," << "7/2/" << "3,5";
        QTest::newRow("plus and minus") << "," << "9+4-" << "13";
        // These are captions of the form's keys, but typing them does nothing, so the 5 stays as
        // it was.
        QTest::newRow("unmapped characters") << "," << "5x÷=%cC" << "5";
        // clang-format on
    }

    void typedCharactersReachTheirKeys()
    {
        QFETCH(QString, separator);
        QFETCH(QString, typed);
        QFETCH(QString, display);
        TFormFixture f(separator.toUcs4().front());
        f.Type(typed);
        QCOMPARE(f.Display(), display);
    }

    void typedOperatorsStoreTheKeysCharacters()
    {
        TFormFixture f;
        f.Type(QStringLiteral("2*"));
        QCOMPARE(f.form1->Calculator().Registers().LAction, TOperator::Times);
        QCOMPARE(f.form1->SB->text(), QStringLiteral("x"));
        f.Type(QStringLiteral("3/"));
        QCOMPARE(f.form1->Calculator().Registers().LAction, TOperator::Divide);
        // The second operator has made 2*3 into 6 and the operand typed last is 3, so Enter gives
        // 6 / 3 = 2.
        f.Press(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(f.Display(), QStringLiteral("2"));
    }

    void editingKeysActWhateverModifiersAreHeld()
    {
        TFormFixture f;
        f.Type(QStringLiteral("123"));
        f.Press(Qt::Key_Backspace);
        QCOMPARE(f.Display(), QStringLiteral("12"));
        f.Press(Qt::Key_Backspace, Qt::AltModifier);
        QCOMPARE(f.Display(), QStringLiteral("1"));
        f.Press(Qt::Key_PageDown);
        QCOMPARE(f.Display(), QStringLiteral("-1"));
        // Home puts -1 into the memory and End adds the display once more, which makes -2. Delete
        // clears the display but not the memory, so Insert brings the -2 back.
        f.Press(Qt::Key_Home, Qt::AltModifier);
        QVERIFY(f.form1->PanelMemo->Held());
        f.Press(Qt::Key_End, Qt::ShiftModifier);
        f.Press(Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(f.Display(), QStringLiteral("0"));
        f.Press(Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(f.Display(), QStringLiteral("-2"));
        // Page Up takes the 5 as a percentage of the first operand: 5 % of -2 is -0,1, and -2 +
        // -0,1 gives -2,1.
        f.Type(QStringLiteral("+5"));
        f.Press(Qt::Key_PageUp);
        QCOMPARE(f.Display(), QStringLiteral("-2,1"));
    }

    // With Num Lock off the keypad's keys are the keys they stand for.
    void keypadNavigationKeysCount()
    {
        TFormFixture f;
        f.Type(QStringLiteral("7"));
        f.Press(Qt::Key_Home, Qt::KeypadModifier);
        // The 0 in between shows that the 7 seen after Insert comes from the memory and is not the
        // old entry.
        f.Press(Qt::Key_Delete, Qt::KeypadModifier);
        QCOMPARE(f.Display(), QStringLiteral("0"));
        f.Press(Qt::Key_Insert, Qt::KeypadModifier);
        QCOMPARE(f.Display(), QStringLiteral("7"));
    }

    void altWithOneToFourSetsTheHeight()
    {
        TFormFixture f;
        const int heights[] = {39, 118, 138, 200};
        for (int i = 0; i < 4; ++i) {
            f.Press(static_cast<Qt::Key>(Qt::Key_1 + i), Qt::AltModifier);
            QCOMPARE(f.form1->height(), heights[i]);
            QCOMPARE(f.form1->width(), 127);
        }
        QCOMPARE(f.Display(), QStringLiteral("0"));  // no digit typed
        // The window stands at 200 here, so a height key acting by mistake would show. Alt+5 and
        // Alt with the keypad's 1 do nothing, and 2 without Alt is an ordinary digit.
        f.Press(Qt::Key_5, Qt::AltModifier);
        f.Press(Qt::Key_1, Qt::AltModifier | Qt::KeypadModifier);
        f.Press(Qt::Key_2);
        QCOMPARE(f.form1->height(), 200);
        QCOMPARE(f.Display(), QStringLiteral("2"));
    }

    // The height keys are the main keyboard's digit keys by place (their X
    // key codes), whatever the layout types with them and whatever Shift or
    // Ctrl is held; nothing is typed with them.
    void heightKeysCountByPlaceOnEveryLayout_data()
    {
        // Scan codes 10 to 13 select 39, 118, 138 and 200, whatever the key and text columns say.
        // The window starts at 118, so in the last two rows, with codes 87 and 14, that height
        // means no change.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("scanCode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("height");
        const int alt = Qt::AltModifier;
        // clang-format off
        QTest::newRow("French 1") << int(Qt::Key_Ampersand) << alt << 10 << "&" << 39;
        QTest::newRow("Czech 2 with Shift") << int(Qt::Key_2) << (alt | int(Qt::ShiftModifier)) << 11 << "2" << 118;
        QTest::newRow("US 3 with Shift") << int(Qt::Key_NumberSign) << (alt | int(Qt::ShiftModifier)) << 12 << "#"
                                         << 138;
        QTest::newRow("Polish 4 with Ctrl") << int(Qt::Key_4) << (alt | int(Qt::ControlModifier)) << 13 << "4" << 200;
        QTest::newRow("keypad 1") << int(Qt::Key_1) << (alt | int(Qt::KeypadModifier)) << 87 << "1" << 118;
        QTest::newRow("5") << int(Qt::Key_5) << alt << 14 << "5" << 118;
        // clang-format on
    }

    void heightKeysCountByPlaceOnEveryLayout()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, scanCode);
        QFETCH(QString, text);
        QFETCH(int, height);
        TFormFixture f;
        // This constructor takes the native scan code; the two zeros are the native virtual key
        // and modifiers. sendEvent delivers before it returns and does not take ownership, so an
        // event on the stack will do.
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), quint32(scanCode), 0, 0, text);
        QCoreApplication::sendEvent(f.Window(), &press);
        QCOMPARE(f.form1->height(), height);
        QCOMPARE(f.Display(), QStringLiteral("0"));
    }

    void enterGoesToTheFocusedPushButtonUntilTheTick()
    {
        TFormFixture f;
        StopTheTimer(f);
        f.Type(QStringLiteral("1+2"));
        // The click gives "C" the focus, which it keeps while the 5 is typed, so Return presses
        // "C" and clears the 5.
        f.Click(f.form1->Button10);
        f.Type(QStringLiteral("5"));
        f.Press(Qt::Key_Return);
        QCOMPARE(f.Display(), QStringLiteral("0"));  // "C" again
        f.form1->Timer1Timer();
        QVERIFY(f.form1->ButtonResult->hasFocus());
        f.Type(QStringLiteral("5+5"));
        f.Press(Qt::Key_Return);
        QCOMPARE(f.Display(), QStringLiteral("10"));
        // Space clicks the focused "=" again, which repeats the last addition with its operand: 10
        // + 5 = 15.
        f.Press(Qt::Key_Space);
        QCOMPARE(f.Display(), QStringLiteral("15"));
    }

    void modifiedEnterAndEscapeDoNothing()
    {
        TFormFixture f;
        f.Type(QStringLiteral("2+3"));
        // Either key would show if it acted: Enter would turn the 3 into 5, and Escape would close
        // the window.
        for (auto modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
            f.Press(Qt::Key_Return, modifier);
            f.Press(Qt::Key_Escape, modifier);
        }
        QCOMPARE(f.Display(), QStringLiteral("3"));
        QVERIFY(f.form1->isVisible());
    }

    void theErrorStateTakesEnterAndSpaceUntilDelete()
    {
        TFormFixture f;
        StopTheTimer(f);
        f.Type(QStringLiteral("5/0"));
        f.Press(Qt::Key_Return);
        QCOMPARE(f.Display(), QStringLiteral("ERROR - OVERFLOW"));
        QVERIFY(!f.form1->ButtonResult->hasFocus());
        f.Press(Qt::Key_Return);
        f.Press(Qt::Key_Space);
        f.form1->Timer1Timer();
        QVERIFY2(!f.form1->ButtonResult->hasFocus(), "the tick leaves the focus alone while locked");
        QCOMPARE(f.Display(), QStringLiteral("ERROR - OVERFLOW"));
        // The lock does not swallow a digit: it is appended to the error text.
        f.Type(QStringLiteral("7"));
        QCOMPARE(f.Display(), QStringLiteral("ERROR - OVERFLOW7"));
        f.Press(Qt::Key_Delete);
        QCOMPARE(f.Display(), QStringLiteral("0"));
        // No tick follows Delete, so Enter has to compute before the timer has had a chance to
        // move the focus.
        f.Type(QStringLiteral("2+2"));
        f.Press(Qt::Key_Return);
        QCOMPARE(f.Display(), QStringLiteral("4"));
    }

    // The error state takes the focus from "=". Without a screen reader it
    // passes to the window itself, and the lock's end leaves it there:
    // Space clicks nothing until the tick gives it back to "=". A screen
    // reader finds it on the display, which reads the error text, and back
    // on "=" at the lock's end.
    void theErrorStateMovesTheFocus_data()
    {
        QTest::addColumn<bool>("screenReader");
        QTest::addColumn<QString>("afterTheLock");
        // After the lock the test types 5, Space and 6. If Space reaches no key, the 6 joins the 5
        // and gives 56; if it clicks "=", the entry is finished and the 6 starts a new number.
        QTest::newRow("without a screen reader") << false << "56";
        QTest::newRow("with a screen reader") << true << "6";
    }

    void theErrorStateMovesTheFocus()
    {
        QFETCH(bool, screenReader);
        QFETCH(QString, afterTheLock);
        TFormFixture f;
        // The lambda refers to the local screenReader, which is declared before f and so outlives
        // the form holding the lambda.
        f.form1->ScreenReaderActive = [&] { return screenReader; };
        StopTheTimer(f);
        // The tick first gives "=" the focus, so that the error state has something to take away.
        f.form1->Timer1Timer();
        QVERIFY(f.form1->ButtonResult->hasFocus());
        f.Type(QStringLiteral("5/0"));
        f.Press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), screenReader ? f.form1->LabelDisplay : nullptr);
        f.Press(Qt::Key_Delete);
        f.Type(QStringLiteral("5"));
        f.Press(Qt::Key_Space);
        f.Type(QStringLiteral("6"));
        QCOMPARE(f.Display(), afterTheLock);
        f.form1->Timer1Timer();
        QVERIFY(f.form1->ButtonResult->hasFocus());
    }

    // With the focus on the window itself, the Menu key finds no control
    // whose menu it could open.
    void theMenuKeyOpensNothingInTheErrorState()
    {
        TFormFixture f;
        f.form1->ScreenReaderActive = [] { return false; };
        StopTheTimer(f);
        f.form1->Timer1Timer();
        f.Type(QStringLiteral("5/0"));
        f.Press(Qt::Key_Return);
        f.PressMenuKey();
        QVERIFY(!f.form1->PopupMenu1->isVisible());
    }

    void escapeClosesThroughTheClosePath()
    {
        TFormFixture f;
        // The height is moved off its starting 118, so the 200 in the file shows that closing
        // stores the present height.
        f.Press(Qt::Key_4, Qt::AltModifier);
        f.Press(Qt::Key_Escape);
        QVERIFY(!f.form1->isVisible());
        QCOMPARE(TTempFolder::Read(f.SettingsFile()), std::string("[Window]\r\nLeft=100\r\nTop=0\r\nHeight=200\r\n"));
    }

    void aHeldKeyRepeats()
    {
        TFormFixture f;
        f.Type(QStringLiteral("2+3"));
        for (int i = 0; i < 3; ++i) {
            // The last argument marks auto-repeat: the first round is the press itself, the later
            // ones are repeats with no release between. Each adds the 3 again: 5, 8, 11.
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), i > 0);
            QCoreApplication::sendEvent(f.Window(), &repeat);
        }
        QCOMPARE(f.Display(), QStringLiteral("11"));
        // The first 9 replaces the result 11. Of the twenty sent, 18 fit into the number and the
        // rest are ignored.
        for (int i = 0; i < 20; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_9, Qt::NoModifier, QStringLiteral("9"), i > 0);
            QCoreApplication::sendEvent(f.Window(), &repeat);
        }
        QCOMPARE(f.Display(), QString(18, u'9'));
    }

    void tabAndArrowsLeaveTheFocusOnResult()
    {
        TFormFixture f;
        StopTheTimer(f);
        f.form1->Timer1Timer();
        // The focus is checked after each key, because opposite moves such as Left and Right could
        // cancel out by the end.
        for (auto key : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
            f.Press(key);
            QVERIFY(f.form1->ButtonResult->hasFocus());
        }
        QCOMPARE(f.Display(), QStringLiteral("0"));
    }

    void theTickShowsTheRegisters()
    {
        TFormFixture f;
        StopTheTimer(f);
        QCOMPARE(f.form1->Label10->Caption(), QStringLiteral("Num"));
        QCOMPARE(f.form1->Label3->Caption(), QStringLiteral(" "));
        f.Type(QStringLiteral("12+"));
        f.form1->Timer1Timer();
        QCOMPARE(f.form1->Label1->Caption(), QStringLiteral("12"));
        QCOMPARE(f.form1->Label2->Caption(), QStringLiteral("12"));
        QCOMPARE(f.form1->Label3->Caption(), QStringLiteral("+"));
        QCOMPARE(f.form1->Label8->Caption(), QStringLiteral("0"));
        QCOMPARE(f.form1->Label10->Caption(), QStringLiteral("lbAction"));
        QCOMPARE(f.Display(), QStringLiteral("12"));
        QCOMPARE(f.form1->Timer1->interval(), 1000);
    }

    void keysGoToTheAboutDialogAlone()
    {
        TFormFixture f;
        // The zero timer is set before the click so that it fires in the event loop running while
        // the dialog is open; nothing else would close the dialog. The window handle is read
        // inside the callback, as a widget may have no native window until it is shown.
        QTimer::singleShot(0, [&] {
            QWindow* dialog = f.form2->windowHandle();
            TFormFixture::Type(dialog, QStringLiteral("123"));
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        f.Click(f.Key(QStringLiteral("o...")));
        QCOMPARE(f.Display(), QStringLiteral("0"));
        QVERIFY(f.form1->isVisible());
    }
};

}  // namespace rechnomat::test

#include "KeyboardTest.moc"

namespace rechnomat::test {

int RunKeyboardTests(int argc, char** argv)
{
    TestKeyboard tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace rechnomat::test
