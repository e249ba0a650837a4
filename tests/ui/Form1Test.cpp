#include <QAccessible>
#include <QPainter>
#include <QToolTip>
#include <QtTest>

#include "tests/ui/FormFixture.h"
#include "ui/controls/Label.h"
#include "ui/controls/MemoryIndicator.h"
#include "ui/controls/Panel.h"
#include "ui/controls/PushButton.h"
#include "ui/controls/SpeedButton.h"

namespace rechnomat::test {

// The widget asked first for its hint while it lives.
class TToolTipRequests : public QObject {
public:
    TToolTipRequests() { qApp->installEventFilter(this); }
    ~TToolTipRequests() override { qApp->removeEventFilter(this); }

    QObject* asked = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip && asked == nullptr)
            asked = watched;
        return false;
    }
};

class TestForm1 : public QObject {
    Q_OBJECT

    // The columns of the first and last pixel that is not the background.
    struct TInk {
        int left = -1;
        int right = -1;
    };

    static TInk InkOf(const QImage& image, const QColor& background)
    {
        TInk ink;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (image.pixelColor(x, y) != background) {
                    ink.left = ink.left < 0 ? x : ink.left;
                    ink.right = x;
                }
            }
        }
        return ink;
    }

private slots:
    // Each of the window's keys is the control its design names, at the
    // design's place with its caption: the design's rows and the window's
    // members are two lists in the same order.
    void keysAreTheDesignsControls()
    {
        TFormFixture f;
        const std::pair<QWidget*, const char*> members[] = {
            {f.form1->SpeedButton1, "SpeedButton1"},   {f.form1->SpeedButton2, "SpeedButton2"},
            {f.form1->SpeedButton3, "SpeedButton3"},   {f.form1->SpeedButton4, "SpeedButton4"},
            {f.form1->SpeedButton5, "SpeedButton5"},   {f.form1->SpeedButton6, "SpeedButton6"},
            {f.form1->SpeedButton7, "SpeedButton7"},   {f.form1->SpeedButton8, "SpeedButton8"},
            {f.form1->SpeedButton9, "SpeedButton9"},   {f.form1->SpeedButton10, "SpeedButton10"},
            {f.form1->SpeedButton11, "SpeedButton11"}, {f.form1->SpeedButton12, "SpeedButton12"},
            {f.form1->SpeedButton13, "SpeedButton13"}, {f.form1->SpeedButton14, "SpeedButton14"},
            {f.form1->SpeedButton15, "SpeedButton15"}, {f.form1->SpeedButton16, "SpeedButton16"},
            {f.form1->SpeedButton17, "SpeedButton17"}, {f.form1->SpeedButton18, "SpeedButton18"},
            {f.form1->SpeedButton19, "SpeedButton19"}, {f.form1->SpeedButton20, "SpeedButton20"},
            {f.form1->SpeedButton21, "SpeedButton21"}, {f.form1->SpeedButton22, "SpeedButton22"},
            {f.form1->ButtonResult, "ButtonResult"},   {f.form1->ButtonOff, "ButtonOff"},
            {f.form1->Button10, "Button10"},
        };
        for (const auto& [control, name] : members)
            QCOMPARE(control->objectName(), QString::fromLatin1(name));
        QCOMPARE(f.form1->SpeedButton17->geometry(), QRect(23, 3, 21, 16));
        QCOMPARE(f.form1->SpeedButton12->text(), QStringLiteral("0"));
    }

    void windowHasItsSizeAndTitle()
    {
        TFormFixture f;
        QCOMPARE(f.form1->frameGeometry().size(), QSize(127, 118));
        QCOMPARE(f.form1->Client()->size(), QSize(121, 96));
        QCOMPARE(f.Window()->title(), QStringLiteral("Rechnomat - Amperix"));
        QVERIFY(f.form1->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!f.form1->SB->visibleRegion().boundingRect().intersects(f.form1->Client()->rect()));
    }

    void captionBarMovesAndClosesTheWindow()
    {
        TFormFixture f;
        const QPoint start = f.form1->pos();
        QTest::mousePress(f.Window(), Qt::LeftButton, {}, QPoint(30, 10));
        QTest::mouseMove(f.Window(), QPoint(80, 40));
        // The window has followed the mouse, which is over the same spot again.
        QTest::mouseRelease(f.Window(), Qt::LeftButton, {}, QPoint(30, 10));
        QCOMPARE(f.form1->pos(), start + QPoint(50, 30));
        QTest::mouseClick(f.Window(), Qt::LeftButton, {}, QPoint(115, 10));
        QVERIFY2(!f.form1->isVisible(), "the close box closes the window");
    }

    void hintsShowButNotOnTheLockedKeypad()
    {
        TFormFixture f;
        QTest::mouseMove(f.Window(), f.CentreOf(f.form1->SpeedButton21));
        QVERIFY(QTest::qWaitFor([&] { return QToolTip::isVisible(); }, 2000));
        QCOMPARE(QToolTip::text(), QStringLiteral("Usuń ostatni znak [Backspace]"));
        QToolTip::hideText();
        f.ClickKeys(QStringLiteral("5 ÷ 0 ="));
        // Once the mouse has rested, a hint is asked of what lies under it:
        // the window behind the locked key, which has none to show.
        TToolTipRequests requests;
        QTest::mouseMove(f.Window(), f.CentreOf(f.form1->SpeedButton22));
        QVERIFY(QTest::qWaitFor([&] { return requests.asked != nullptr; }, 2000));
        QVERIFY(requests.asked != f.form1->SpeedButton22);
        QVERIFY(!QToolTip::isVisible());
    }

    // Each key's hint: what it does and the key of the keyboard that does
    // the same.
    void hintsNameTheirKeys_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        // clang-format off
        QTest::newRow("<") << "<" << "Usuń ostatni znak [Backspace]";
        QTest::newRow("%") << "%" << "Procent [Page Up]";
        QTest::newRow("+/-") << "+/-" << "Zmiana znaku [Page Down]";
        QTest::newRow(">M") << ">M" << "Zapamiętaj [Home]";
        QTest::newRow("M+") << "M+" << "Dodaj do wartości w pamięci [End]";
        QTest::newRow("M>") << "M>" << "Wstaw z pamięci [Insert]";
        QTest::newRow("=") << "=" << "Oblicz [Enter]";
        QTest::newRow("off") << "off" << "Wyłącz maszynę [Escape]";
        QTest::newRow("separator") << "," << "Separator dziesiętny";
        QTest::newRow("o...") << "o..." << "O programie";
        QTest::newRow("C") << "C" << "";
        QTest::newRow("7") << "7" << "";
        QTest::newRow("x") << "x" << "";
        // clang-format on
    }

    void hintsNameTheirKeys()
    {
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        TFormFixture f;
        QCOMPARE(f.Key(caption)->toolTip(), hint);
    }

    void keysReachTheirHandlers_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        // clang-format off
        QTest::newRow("digits") << "7 8 9 4 5 6 1 2 3 0" << "7894561230";
        QTest::newRow("separator") << "1 , 5" << "1,5";
        QTest::newRow("sign change") << "5 +/-" << "-5";
        QTest::newRow("backspace") << "1 2 <" << "1";
        QTest::newRow("clear") << "1 2 C" << "0";
        QTest::newRow("plus") << "7 + 2 =" << "9";
        QTest::newRow("minus") << "7 - 2 =" << "5";
        QTest::newRow("times") << "7 x 2 =" << "14";
        QTest::newRow("divide") << "7 ÷ 2 =" << "3,5";
        QTest::newRow("percent") << "2 0 0 + 1 0 %" << "220";
        QTest::newRow("store and recall") << "5 >M C M>" << "5";
        QTest::newRow("add to memory") << "5 M+ M+ C M>" << "10";
        // clang-format on
    }

    void keysReachTheirHandlers()
    {
        QFETCH(QString, keys);
        QFETCH(QString, display);
        TFormFixture f;
        f.ClickKeys(keys);
        QCOMPARE(f.Display(), display);
        QCOMPARE(f.form1->LabelDisplay->Caption(), display);
    }

    void separatorKeyShowsTheLocaleSeparator()
    {
        TFormFixture f(U'.');
        QCOMPARE(f.form1->SpeedButton10->text(), QStringLiteral("."));
        f.ClickKeys(QStringLiteral("1 . 5"));
        QCOMPARE(f.Display(), QStringLiteral("1.5"));
    }

    void aKeyClicksOnReleaseOverItOnly()
    {
        TFormFixture f;
        const QPoint seven = f.CentreOf(f.Key(QStringLiteral("7")));
        const QPoint eight = f.CentreOf(f.Key(QStringLiteral("8")));
        QTest::mousePress(f.Window(), Qt::LeftButton, {}, seven);
        QVERIFY(f.Key(QStringLiteral("7"))->isDown());
        QTest::mouseMove(f.Window(), eight);
        QVERIFY(!f.Key(QStringLiteral("7"))->isDown());
        QTest::mouseRelease(f.Window(), Qt::LeftButton, {}, eight);
        QCOMPARE(f.Display(), QStringLiteral("0"));

        QTest::mousePress(f.Window(), Qt::LeftButton, {}, seven);
        QTest::mouseMove(f.Window(), eight);
        QTest::mouseMove(f.Window(), seven);
        QTest::mouseRelease(f.Window(), Qt::LeftButton, {}, seven);
        QCOMPARE(f.Display(), QStringLiteral("7"));

        QTest::mouseClick(f.Window(), Qt::RightButton, {}, seven);
        QCOMPARE(f.Display(), QStringLiteral("7"));
    }

    void aDoubleClickCountsTwice()
    {
        TFormFixture f;
        QTest::mouseDClick(f.Window(), Qt::LeftButton, {}, f.CentreOf(f.Key(QStringLiteral("7"))));
        QCOMPARE(f.Display(), QStringLiteral("77"));
    }

    void pushButtonsTakeTheFocusAndTheDefaultFrame()
    {
        TFormFixture f;
        QVERIFY(f.form1->ButtonResult->HasDefaultFrame());
        f.Click(f.form1->Button10);
        QVERIFY(f.form1->Button10->hasFocus());
        QVERIFY(f.form1->Button10->HasDefaultFrame());
        QVERIFY(!f.form1->ButtonResult->HasDefaultFrame());
        f.Click(f.Key(QStringLiteral("7")));
        QVERIFY2(f.form1->Button10->hasFocus(), "a speed button leaves the focus alone");
    }

    void theLockedKeypadLooksTheSameAndIgnoresTheMouse()
    {
        TFormFixture f;
        f.ClickKeys(QStringLiteral("5 ÷ 0"));
        QVERIFY2(QTest::qWaitFor([&] { return f.form1->ButtonResult->hasFocus(); }),
                 "the first tab stop takes the focus");
        // The lock takes the focus, and with it the focus mark, from "=":
        // the only change it may make to the look.
        f.form1->ButtonResult->clearFocus();
        const QImage before = f.form1->PanelNum->grab().toImage();
        f.form1->ButtonResult->setFocus();
        f.form1->ButtonResult->click();
        QCOMPARE(f.Display(), QStringLiteral("ERROR - OVERFLOW"));
        QVERIFY(!f.form1->ButtonResult->hasFocus());
        QCOMPARE(f.form1->PanelNum->grab().toImage(), before);

        // Runs in the About dialog's loop if a click opened it, else after
        // the clicks.
        bool checked = false;
        bool dialogOpened = false;
        QTimer::singleShot(0, [&] {
            checked = true;
            if (QApplication::activeModalWidget() != nullptr) {
                dialogOpened = true;
                QApplication::activeModalWidget()->close();
            }
        });
        f.ClickKeys(QStringLiteral("7 = + o..."));
        QVERIFY(QTest::qWaitFor([&] { return checked; }));
        QVERIFY(!dialogOpened);
        QCOMPARE(f.Display(), QStringLiteral("ERROR - OVERFLOW"));
        QVERIFY2(!f.form1->ButtonResult->hasFocus(), "a click on the locked = gives it no focus");

        f.Click(f.form1->Button10);
        QCOMPARE(f.Display(), QStringLiteral("0"));
        f.ClickKeys(QStringLiteral("7"));
        QCOMPARE(f.Display(), QStringLiteral("7"));
    }

    void offClosesTheWindowAlsoWhileLocked()
    {
        TFormFixture f;
        f.ClickKeys(QStringLiteral("0 ÷ 0 ="));
        QCOMPARE(f.Display(), QStringLiteral("ERROR - DIVIDE ERROR"));
        f.Click(f.form1->ButtonOff);
        QVERIFY(!f.form1->isVisible());
    }

    // Without a memory the indicator is not drawn, but a screen reader
    // still reads it.
    void memoryIndicatorFollowsStoreAndAdd()
    {
        TFormFixture f;
        auto corner = [&] { return f.form1->Client()->grab(QRect(1, 1, 4, 4)).toImage(); };
        auto hasRed = [](const QImage& image) {
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixelColor(x, y) == ui::Colors::MemoryHeld)
                        return true;
                }
            }
            return false;
        };
        QVERIFY(!f.form1->PanelMemo->Held());
        QVERIFY(!hasRed(corner()));
        QCOMPARE(SpokenName(f.form1->PanelMemo), QStringLiteral("Pamięć: pusta"));
        f.ClickKeys(QStringLiteral("5 >M"));
        QVERIFY(f.form1->PanelMemo->Held());
        QVERIFY(hasRed(corner()));
        QCOMPARE(SpokenName(f.form1->PanelMemo), QStringLiteral("Pamięć: zajęta"));
        QCOMPARE(f.form1->PanelMemo->geometry(), QRect(1, 1, 4, 4));
        f.ClickKeys(QStringLiteral("C M>"));
        QVERIFY2(f.form1->PanelMemo->Held(), "recall leaves the indicator");
        f.ClickKeys(QStringLiteral("C >M"));
        QVERIFY(!f.form1->PanelMemo->Held());
        QVERIFY(!hasRed(corner()));
    }

    // Every text the display can show, and the widest a diagnostic value can
    // be, is drawn whole: one that fits as it is, a wider one narrowed just
    // enough to fill the room it has, ending at the right edge.
    void longTextsAreNarrowedToShowWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("widest result") << "-1,88888888888888E-4888";
        QTest::newRow("longest fixed notation") << "-0,000333333333333333";
        QTest::newRow("error text with a sign") << "-ERROR - DIVIDE ERROR";
        QTest::newRow("edited error text") << "-ERROR - UNDERFLOW8";
    }

    void longTextsAreNarrowedToShowWhole()
    {
        QFETCH(QString, text);
        TFormFixture f;
        // The display: the indicator's corner stays clear of a narrowed text.
        f.form1->LabelDisplay->SetCaption(text);
        const TInk display = InkOf(f.form1->LabelDisplay->grab().toImage(), ui::Colors::Window);
        QVERIFY2(display.left >= 4 && display.left <= 6, qPrintable(QString::number(display.left)));
        QVERIFY(display.right >= 117);
        // A diagnostic value, within the window.
        QTest::keyClick(f.Window(), Qt::Key_4, Qt::AltModifier);
        f.form1->Label1->SetCaption(text);
        const QImage client = f.form1->Client()->grab().toImage();
        const QRect row = f.form1->Label1->geometry().intersected(f.form1->Client()->rect());
        const TInk value = InkOf(client.copy(row), ui::Colors::BtnFace);
        QVERIFY2(value.left <= 1, qPrintable(QString::number(value.left)));
        QVERIFY(value.right >= row.width() - 3);
        QCOMPARE(row.right(), f.form1->Client()->width() - 1);
    }

    void aTextThatFitsIsDrawnAsItIs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("result") << "-0,333333333333333";
        QTest::newRow("exactly as wide as the display") << "-1,11111111111111E-111";
        QTest::newRow("18-character entry") << "-8888888888888888,";
    }

    void aTextThatFitsIsDrawnAsItIs()
    {
        QFETCH(QString, text);
        TFormFixture f;
        f.form1->LabelDisplay->SetCaption(text);
        QImage asItIs(119, 14, QImage::Format_ARGB32_Premultiplied);
        asItIs.fill(ui::Colors::Window);
        QPainter painter(&asItIs);
        ui::DrawText(painter, asItIs.rect(), text, ui::Fonts::Display, Qt::AlignRight | Qt::AlignTop);
        painter.end();
        QCOMPARE(f.form1->LabelDisplay->grab().toImage().convertToFormat(asItIs.format()), asItIs);
    }

    void keysAndDisplayHaveAccessibleNames()
    {
        TFormFixture f;
        QCOMPARE(f.form1->SpeedButton21->accessibleName(), QStringLiteral("Usuń ostatni znak, klawisz Backspace"));
        QCOMPARE(f.form1->SpeedButton16->accessibleName(), QStringLiteral("Dzielenie, klawisz ukośnik"));
        for (auto* key : f.form1->findChildren<QAbstractButton*>()) {
            if (key->window() == f.form1)
                QVERIFY2(!key->accessibleName().isEmpty(), qPrintable(key->text()));
        }
        f.ClickKeys(QStringLiteral("4 2"));
        QCOMPARE(SpokenName(f.form1->LabelDisplay), QStringLiteral("Wyświetlacz: 42"));
    }

    // Each diagnostic row is one text with its caption; the hidden key is
    // nowhere, whatever was typed.
    void screenReadersSeeEachRowOnceAndNoHiddenKey()
    {
        TFormFixture f;
        f.form1->Timer1->stop();
        f.ClickKeys(QStringLiteral("7 x"));
        QTest::keyClick(f.Window(), Qt::Key_3);
        f.ClickKeys(QStringLiteral("+"));
        f.form1->Timer1Timer();
        QStringList texts;
        QAccessibleInterface* client = QAccessible::queryAccessibleInterface(f.form1->Client());
        for (int i = 0; i < client->childCount(); ++i) {
            if (client->child(i)->role() == QAccessible::StaticText)
                texts << client->child(i)->text(QAccessible::Name);
        }
        texts.sort();
        QCOMPARE(texts, QStringList({"LAction: +", "LButton: lbAction", "LastVal: 3", "Memo: 0", "Pamięć: pusta",
                                     "PrevVal: 21"}));
        QCOMPARE(f.form1->SB->text(), QStringLiteral("3"));
        QVERIFY(f.form1->SB->isWindow());
        QVERIFY(!QAccessible::queryAccessibleInterface(f.form1->SB)->isValid());
    }
};

}  // namespace rechnomat::test

#include "Form1Test.moc"

namespace rechnomat::test {

int RunForm1Tests(int argc, char** argv)
{
    TestForm1 tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace rechnomat::test
