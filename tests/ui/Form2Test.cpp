/*
 * Opens the About dialog from the main window's key and checks its content, the ways to close it
 * and where it appears. The dialog is modal, so the click that opens it returns only after it has
 * closed; whatever has to happen meanwhile is handed to OpenAndClose, which queues it beforehand.
 * Results come back through variables captured by reference and are compared after the dialog is
 * gone.
 */
#include <QtTest>

#include <functional>

#include "tests/ui/FormFixture.h"
#include "ui/controls/Label.h"
#include "ui/controls/PushButton.h"

namespace rechnomat::test {

class TestForm2 : public QObject {
    Q_OBJECT

private:
    // Opens the dialog with the About key and, once it is shown, does
    // `closing` to it; fails if the dialog does not close.
    static void OpenAndClose(const TFormFixture& f, const std::function<void(ui::TForm2&)>& closing)
    {
        // Both start with the value that fails, so a timer that never ran cannot pass for a
        // success.
        bool shown = false;
        bool mainWindowOnTop = true;
        // Queued before the click and run by the dialog's own event loop. The callback given has
        // to close the dialog, or the click below would not return.
        QTimer::singleShot(0, [&] {
            shown = f.form2->isVisible() && QApplication::activeModalWidget() == f.form2;
            mainWindowOnTop = f.Window()->flags().testFlag(Qt::WindowStaysOnTopHint);
            closing(*f.form2);
        });
        QTimer::singleShot(2000, [&] { f.form2->hide(); });  // a safety net only
        f.Click(f.Key(QStringLiteral("o...")));
        QVERIFY(shown);
        QVERIFY2(!mainWindowOnTop, "the dialog can lie above the main window");
        QVERIFY(!f.form2->isVisible());
        // The main window gives up staying on top only while the dialog is open and must have it
        // back afterwards.
        QVERIFY(f.Window()->flags().testFlag(Qt::WindowStaysOnTopHint));
    }

private slots:
    void showsTheTitleVersionAndFields()
    {
        TFormFixture f;
        // The dialog exists from start-up, so its texts and places can be read without showing it.
        QCOMPARE(f.form2->windowTitle(), QStringLiteral("O Autorach"));
        QCOMPARE(f.form2->size(), QSize(218, 264));
        QCOMPARE(f.form2->Label1->Caption(), QStringLiteral("Obliczak"));
        QCOMPARE(f.form2->Label16->Caption(), QStringLiteral("v.1.0 build 16"));
        // The caption column ends at x = 113, next to the values at 120.
        for (ui::TLabel* caption :
             {f.form2->Label14, f.form2->Label2, f.form2->Label17, f.form2->Label7, f.form2->Label9})
            QVERIFY2(qAbs(caption->geometry().right() + 1 - 113) <= 1, qPrintable(caption->Caption()));
        QCOMPARE(f.form2->Button1->text(), QStringLiteral("OK"));
        // The place and date, centred under the fields as the button is.
        auto middle = [](const QWidget* control) { return control->x() + control->width() / 2.0; };
        // Halves are kept by dividing by 2.0, and one pixel of difference is allowed, as an odd
        // and an even width cannot share a middle exactly.
        QVERIFY(qAbs(middle(f.form2->Label6) - middle(f.form2->Button1)) <= 1);
    }

    void closesInEveryWayAndChangesNothing_data()
    {
        QTest::addColumn<int>("way");
        // The numbers pick the branch of the switch in the test below; the close box is its
        // default branch.
        QTest::newRow("OK") << 0;
        QTest::newRow("Enter") << 1;
        QTest::newRow("Escape") << 2;
        QTest::newRow("close box") << 3;
    }

    void closesInEveryWayAndChangesNothing()
    {
        QFETCH(int, way);
        TFormFixture f;
        // Leaves 12 + waiting with 3 entered. Had the dialog's Enter or Escape reached the main
        // window, the display or the sum of 15 would be different.
        f.ClickKeys(QStringLiteral("1 2 + 3"));
        OpenAndClose(f, [way](ui::TForm2& dialog) {
            // The keys and the click go to the dialog's own window, whose handle is there because
            // this runs while it is shown.
            QWindow* window = dialog.windowHandle();
            switch (way) {
            case 0: QTest::mouseClick(window, Qt::LeftButton, {}, dialog.Button1->geometry().center()); break;
            case 1: QTest::keyClick(window, Qt::Key_Return); break;
            case 2: QTest::keyClick(window, Qt::Key_Escape); break;
            default: dialog.close(); break;
            }
        });
        QCOMPARE(f.Display(), QStringLiteral("3"));
        f.ClickKeys(QStringLiteral("="));
        QCOMPARE(f.Display(), QStringLiteral("15"));
    }

    // Centred on the screen by its outer size, then where it was closed.
    void opensCentredThenWhereItWasLastClosed()
    {
        TFormFixture f;
        QRect first;
        QPoint second;
        OpenAndClose(f, [&first](ui::TForm2& dialog) {
            first = dialog.frameGeometry();
            // Moved before closing, so that the second opening can tell the remembered place from
            // the centre.
            dialog.move(dialog.pos() + QPoint(30, 20));
            dialog.close();
        });
        OpenAndClose(f, [&second](ui::TForm2& dialog) {
            second = dialog.pos();
            dialog.close();
        });
        const QRect screen = f.form1->screen()->geometry();
        // Whole-number division rounds down: 601 pixels left over put the dialog at 300.
        QCOMPARE(first.topLeft(), screen.topLeft() + QPoint((screen.width() - first.width()) / 2,
                                                            (screen.height() - first.height()) / 2));
        // For a window, pos() is the corner of the outer frame, so it can be compared with the
        // corner of frameGeometry().
        QCOMPARE(second, first.topLeft() + QPoint(30, 20));
    }
};

}  // namespace rechnomat::test

#include "Form2Test.moc"

namespace rechnomat::test {

// Gives back qExec's result, 0 when no test failed.
int RunForm2Tests(int argc, char** argv)
{
    TestForm2 tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace rechnomat::test
