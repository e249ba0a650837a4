/*
 * Checks the texts meant for a screen reader at two levels. EchoedEntry and SpokenDisplayChange
 * are called directly with hand-made TSpokenChanges, with no form involved. The names and
 * descriptions are read through Qt's accessibility interface from the controls of a real form,
 * since they depend on its separator, display and focus.
 */
#include <QAccessible>
#include <QtTest>

#include "tests/ui/FormFixture.h"
#include "ui/accessibility/SpokenChanges.h"
#include "ui/controls/Label.h"
#include "ui/controls/PushButton.h"

// Lets TSpokenChanges travel in a test data column. The macro has to stand at global scope, hence
// the full name outside the namespace.
Q_DECLARE_METATYPE(rechnomat::ui::TSpokenChanges)

namespace rechnomat::test {

// What a screen reader is told: what each input changed, the keys' names
// and descriptions, where the focus rests in the error state.
class TestSpeech : public QObject {
    Q_OBJECT

private:
    static QString Text(QWidget* control, QAccessible::Text kind)
    {
        // The control must have an accessible interface, because the pointer is used without a
        // check.
        return QAccessible::queryAccessibleInterface(control)->text(kind);
    }

private slots:
    void whatAnInputHasSpoken_data()
    {
        QTest::addColumn<ui::TSpokenChanges>("changes");
        QTest::addColumn<QString>("echo");
        QTest::addColumn<QString>("display");
        // clang-format off
        QTest::newRow("a result")
            << ui::TSpokenChanges{.display = QStringLiteral("37,5")} << "" << "37,5";
        // With the focus on a key, a digit that extends the number is echoed alone: 2 is spoken
        // and not the whole 12.
        QTest::newRow("a digit typed into the number, on a key")
            << ui::TSpokenChanges{.display = QStringLiteral("12"), .typed = QStringLiteral("2"), .typedIntoNumber = true,
                                  .keyHeldFocus = true} << "2" << "";
        // An operator can change the display to a result, so both are spoken: first the character,
        // then the 3.
        QTest::newRow("an operator typed, and the result so far")
            << ui::TSpokenChanges{.display = QStringLiteral("3"), .typed = QStringLiteral("+"), .keyHeldFocus = true}
            << "+" << "3";
        // Without keyHeldFocus there is no echo and the whole display is read instead. The " - "
        // of the error text becomes a comma, so that it is not read as a minus.
        QTest::newRow("a digit typed onto the error text, on the display")
            << ui::TSpokenChanges{.display = QStringLiteral("ERROR - OVERFLOW5"), .typed = QStringLiteral("5"),
                                  .typedIntoNumber = true} << "" << "ERROR, OVERFLOW5";
        // The move of the focus already makes the reader read the text, so speaking it here would
        // say it twice.
        QTest::newRow("an error, read where the focus went")
            << ui::TSpokenChanges{.display = QStringLiteral("ERROR - DIVIDE ERROR"), .focusMoved = true} << "" << "";
        QTest::newRow("a memory store")
            << ui::TSpokenChanges{.memory = QStringLiteral("Pamięć: zajęta")} << "" << "";
        // The minus signs of a number and its exponent are kept, unlike the spaced dash in an
        // error text.
        QTest::newRow("a negative number")
            << ui::TSpokenChanges{.display = QStringLiteral("-1,5E-7")} << "" << "-1,5E-7";
        QTest::newRow("nothing changed") << ui::TSpokenChanges{} << "" << "";
        // clang-format on
    }

    void whatAnInputHasSpoken()
    {
        QFETCH(ui::TSpokenChanges, changes);
        QFETCH(QString, echo);
        QFETCH(QString, display);
        // Both functions return an optional. Nothing to say becomes an empty string here, which is
        // what the rows give for silence.
        QCOMPARE(ui::EchoedEntry(changes).value_or(QString()), echo);
        QCOMPARE(ui::SpokenDisplayChange(changes).value_or(QString()), display);
    }

    // A key is named with the key that does the same, in words, as the key
    // table binds it; a digit key by its digit.
    void keysAreNamedWithTheirKeys_data()
    {
        QTest::addColumn<char32_t>("separator");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        // clang-format off
        QTest::newRow("=") << U',' << "=" << "Oblicz, klawisz Enter";
        QTest::newRow("%") << U',' << "%" << "Procent, klawisz Page Up";
        QTest::newRow("C") << U',' << "C" << "Kasowanie, klawisz Delete";
        QTest::newRow("off") << U',' << "off" << "Wyłącz maszynę, klawisz Escape";
        QTest::newRow("x") << U',' << "x" << "Mnożenie, klawisz gwiazdka";
        QTest::newRow("-") << U',' << "-" << "Odejmowanie, klawisz minus";
        QTest::newRow("a comma separator") << U',' << "," << "Separator dziesiętny, klawisz przecinek";
        QTest::newRow("a point separator") << U'.' << "." << "Separator dziesiętny, klawisz kropka";
        // A separator other than comma and point has no word in the name, so the character itself
        // stands there.
        QTest::newRow("another separator") << U'\u066B' << "\u066B" << "Separator dziesiętny, klawisz \u066B";
        QTest::newRow("7") << U',' << "7" << "Cyfra 7";
        QTest::newRow("o...") << U',' << "o..." << "O programie";
        // clang-format on
    }

    void keysAreNamedWithTheirKeys()
    {
        QFETCH(char32_t, separator);
        QFETCH(QString, caption);
        QFETCH(QString, name);
        // The separator key's caption follows the separator, so the form must be built with the
        // row's own for Key to find it.
        TFormFixture f(separator);
        QCOMPARE(Text(f.Key(caption), QAccessible::Name), name);
    }

    // The focused key's description is the display, so that reading it
    // tells the value.
    void theFocusedKeyTellsTheDisplay()
    {
        TFormFixture f;
        f.Type(QStringLiteral("12,5*3"));
        f.Press(Qt::Key_Return);
        // The timer is left running in this test, and qWaitFor keeps processing events until its
        // tick has moved the focus to "=", or gives up with false after its timeout.
        QVERIFY(QTest::qWaitFor([&] { return f.form1->ButtonResult->hasFocus(); }));
        QCOMPARE(Text(f.form1->ButtonResult, QAccessible::Description), QStringLiteral("37,5"));
        // A key without the focus has an empty description.
        QCOMPARE(Text(f.Key(QStringLiteral("%")), QAccessible::Description), QString());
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
