/*
 * Drives the drawn caption bar's menu with simulated mouse and key events, then checks the form's
 * position, visibility, display and written settings. The helpers build on each other: CaptionBar
 * finds the bar, Menu takes its popup, Item finds an entry by caption and Choose clicks on that
 * entry. Choose needs a menu that is already showing, so OpenByRightClick waits for it. Each test
 * builds its own TFormFixture and shares no form with the others.
 */
#include <QtTest>

#include "tests/ui/FormFixture.h"
#include "ui/controls/CaptionBar.h"
#include "ui/controls/PopupMenu.h"
#include "ui/controls/PushButton.h"

namespace rechnomat::test {

// The window menu of the drawn caption bar, and the window's own keys
// where no window manager takes them first.
class TestWindowMenu : public QObject {
    Q_OBJECT

private:
    // The caption bar is not a QObject subclass of its own (no Q_OBJECT),
    // so the toolkit's typed search does not find it.
    static ui::TCaptionBar& CaptionBar(const TFormFixture& f)
    {
        for (QWidget* child : f.form1->findChildren<QWidget*>()) {
            if (auto* captionBar = dynamic_cast<ui::TCaptionBar*>(child))
                return *captionBar;
        }
        // qFatal ends the program, so no return value is needed after the loop.
        qFatal("no caption bar");
    }

    static ui::TPopupMenu& Menu(const TFormFixture& f) { return *CaptionBar(f).WindowMenu(); }

    static QAction* Item(const TFormFixture& f, const QString& caption)
    {
        for (QAction* item : Menu(f).actions()) {
            if (item->text() == caption)
                return item;
        }
        qFatal("no item %s", qPrintable(caption));
    }

    static void OpenByRightClick(const TFormFixture& f)
    {
        QTest::mouseClick(f.Window(), Qt::RightButton, {}, QPoint(30, 10));
        QVERIFY(QTest::qWaitFor([&] { return Menu(f).isVisible(); }));
    }

    static void Choose(const TFormFixture& f, const QString& caption)
    {
        // The entry's rectangle is in the menu's own coordinates, so the click goes to the menu's
        // native window and not to the form's.
        const QPoint middle = Menu(f).actionGeometry(Item(f, caption)).center();
        QTest::mouseClick(Menu(f).windowHandle(), Qt::LeftButton, {}, middle);
    }

    // Compared byte for byte with the settings file after closing, so the order of the keys and
    // the CRLF line ends count.
    static constexpr const char* StoredDefaults = "[Window]\r\nLeft=100\r\nTop=0\r\nHeight=118\r\n";

private slots:
    void aRightClickOnTheCaptionOpensItAndCloseClosesTheWindow()
    {
        TFormFixture f;
        OpenByRightClick(f);
        QStringList captions;
        for (const QAction* item : Menu(f).actions())
            captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
        QCOMPARE(captions, QStringList({QStringLiteral("Przenieś"), QStringLiteral("-"), QStringLiteral("Zamknij")}));
        // Index 1 is the separator; a height above 0 means that it takes up room in the menu.
        QVERIFY2(Menu(f).actionGeometry(Menu(f).actions().at(1)).height() > 0, "the separator shows");
        QCOMPARE(Item(f, QStringLiteral("Zamknij"))->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
        Choose(f, QStringLiteral("Zamknij"));
        QVERIFY(!f.form1->isVisible());
        QCOMPARE(TTempFolder::Read(f.SettingsFile()), std::string(StoredDefaults));
    }

    void altSpaceOpensItUnderTheCaptionAndPressesNothing()
    {
        TFormFixture f;
        f.Type(QStringLiteral("2+3"));
        // The focus matters: a Space that reached the focused result button would press it and
        // turn the 3 into 5.
        QVERIFY(QTest::qWaitFor([&] { return f.form1->ButtonResult->hasFocus(); }));
        f.Press(Qt::Key_Space, Qt::AltModifier);
        QVERIFY(QTest::qWaitFor([&] { return Menu(f).isVisible(); }));
        const ui::TCaptionBar& captionBar = CaptionBar(f);
        QCOMPARE(Menu(f).pos(), captionBar.mapToGlobal(QPoint(0, captionBar.height())));
        QCOMPARE(f.Display(), QStringLiteral("3"));
        Menu(f).hide();
    }

    void altF4Closes()
    {
        TFormFixture f;
        f.Press(Qt::Key_F4, Qt::AltModifier);
        QVERIFY(!f.form1->isVisible());
        QCOMPARE(TTempFolder::Read(f.SettingsFile()), std::string(StoredDefaults));
    }

    void moveFollowsTheArrowKeysUntilEnterOrEscape()
    {
        TFormFixture f;
        const QPoint start = f.form1->pos();
        OpenByRightClick(f);
        Choose(f, QStringLiteral("Przenieś"));
        f.Press(Qt::Key_Right);
        f.Press(Qt::Key_Down);
        f.Press(Qt::Key_Down);
        f.Press(Qt::Key_Left, Qt::ControlModifier);
        // Fits steps of 8 pixels, or 1 with Ctrl: 8 - 1 = 7 across and 8 + 8 = 16 down.
        QCOMPARE(f.form1->pos(), start + QPoint(7, 16));
        f.Type(QStringLiteral("5"));
        f.Press(Qt::Key_Return);
        QCOMPARE(f.Display(), QStringLiteral("0"));  // the keys moved the window only
        QCOMPARE(f.form1->pos(), start + QPoint(7, 16));

        OpenByRightClick(f);
        Choose(f, QStringLiteral("Przenieś"));
        f.Press(Qt::Key_Up);
        f.Press(Qt::Key_Escape);
        // Escape undoes only the move in progress: the window returns to where the first move left
        // it, not to its start.
        QCOMPARE(f.form1->pos(), start + QPoint(7, 16));
        QVERIFY(f.form1->isVisible());
        // The move is over, so typed digits reach the calculator again.
        f.Type(QStringLiteral("7"));
        QCOMPARE(f.Display(), QStringLiteral("7"));
    }
};

}  // namespace rechnomat::test

#include "WindowMenuTest.moc"

namespace rechnomat::test {

int RunWindowMenuTests(int argc, char** argv)
{
    TestWindowMenu tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace rechnomat::test
