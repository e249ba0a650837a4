#include <QAccessible>
#include <QtTest>

#include "tests/ui/FormFixture.h"
#include "ui/accessibility/SpokenChanges.h"
#include "ui/controls/Label.h"
#include "ui/controls/PushButton.h"

Q_DECLARE_METATYPE(rechnomat::ui::TSpokenChanges)

namespace rechnomat::test {

// What a screen reader is told: what each input changed, the keys' names
// and descriptions, where the focus rests in the error state.
class TestSpeech : public QObject {
    Q_OBJECT

private:
    static QString Text(QWidget* control, QAccessible::Text kind)
    {
        return QAccessible::queryAccessibleInterface(control)->text(kind);
    }

private slots:
    void whatAnInputHasSpoken_data()
    {
        QTest::addColumn<ui::TSpokenChanges>("changes");
        QTest::addColumn<QString>("display");
        // clang-format off
        QTest::newRow("a result")
            << ui::TSpokenChanges{QStringLiteral("37,5"), {}, false, false} << "37,5";
        QTest::newRow("a typed digit, echoed by the reader")
            << ui::TSpokenChanges{QStringLiteral("12"), {}, true, false} << "";
        QTest::newRow("an error, read where the focus went")
            << ui::TSpokenChanges{QStringLiteral("ERROR - DIVIDE ERROR"), {}, false, true} << "";
        QTest::newRow("an error text typed onto")
            << ui::TSpokenChanges{QStringLiteral("ERROR - OVERFLOW"), {}, false, false} << "ERROR, OVERFLOW";
        QTest::newRow("a memory store")
            << ui::TSpokenChanges{{}, QStringLiteral("Pamięć: zajęta"), false, false} << "";
        QTest::newRow("a negative number")
            << ui::TSpokenChanges{QStringLiteral("-1,5E-7"), {}, false, false} << "-1,5E-7";
        QTest::newRow("nothing changed") << ui::TSpokenChanges{} << "";
        // clang-format on
    }

    void whatAnInputHasSpoken()
    {
        QFETCH(ui::TSpokenChanges, changes);
        QFETCH(QString, display);
        QCOMPARE(ui::SpokenDisplayChange(changes).value_or(QString()), display);
    }

    // A key is named with its keyboard equivalent; the focused key's
    // description is the display, so that reading it tells the value.
    void keysTellTheirEquivalentAndTheFocusedOneTheDisplay()
    {
        TFormFixture f;
        QCOMPARE(Text(f.form1->ButtonResult, QAccessible::Name), QStringLiteral("Oblicz, klawisz Enter"));
        QCOMPARE(Text(f.Key(QStringLiteral("%")), QAccessible::Name), QStringLiteral("Procent, klawisz Page Up"));
        QCOMPARE(Text(f.Key(QStringLiteral("7")), QAccessible::Name), QStringLiteral("Cyfra 7"));
        f.Type(QStringLiteral("12,5*3"));
        f.Press(Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([&] { return f.form1->ButtonResult->hasFocus(); }));
        QCOMPARE(Text(f.form1->ButtonResult, QAccessible::Description), QStringLiteral("37,5"));
        QCOMPARE(Text(f.Key(QStringLiteral("%")), QAccessible::Description), QString());
    }

    // The error state moves the focus from "=" to the display, not to the
    // window, and its end gives it back.
    void theErrorTextHoldsTheFocusWhileTheKeypadIsLocked()
    {
        TFormFixture f;
        QVERIFY(QTest::qWaitFor([&] { return f.form1->ButtonResult->hasFocus(); }));
        f.Type(QStringLiteral("8/0"));
        f.Press(Qt::Key_Return);
        QVERIFY(f.form1->LabelDisplay->hasFocus());
        f.Press(Qt::Key_Delete);
        QVERIFY(f.form1->ButtonResult->hasFocus());
    }
};

}  // namespace rechnomat::test

#include "SpeechTest.moc"

namespace rechnomat::test {

int RunSpeechTests(int argc, char** argv)
{
    TestSpeech tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace rechnomat::test
