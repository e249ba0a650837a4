/*
 * Checks what assistive technology gets from the program, at two levels. The table tests of input
 * changes pass hand-made TSpokenChanges values straight to the functions that turn them into
 * speech and into the focused line, with no window made. The other tests build a TFormFixture,
 * drive the real windows and read names, descriptions, relations and states back through
 * QAccessible. Qt Test pairs each slot with the one of the same name ending in _data and runs it
 * once per row. The fixtures are local to a slot, so no window state passes from one row to the
 * next.
 */
#include <QAccessible>
#include <QtTest>

#include "tests/ui/FormFixture.h"
#include "ui/accessibility/SpokenChanges.h"
#include "ui/controls/Label.h"
#include "ui/controls/PushButton.h"

// Stands outside the namespaces, because the macro specialises a Qt template that lives in the
// global one.
Q_DECLARE_METATYPE(rechnomat::ui::TSpokenChanges)

namespace rechnomat::test {

// What a screen reader is told: what each input changed, the keys' names
// and descriptions, where the focus rests in the error state.
class TestSpeech : public QObject {
    Q_OBJECT

private:
    // The interface belongs to Qt's own cache, so it is not deleted here.
    static QString Text(QWidget* control, QAccessible::Text kind)
    {
        return QAccessible::queryAccessibleInterface(control)->text(kind);
    }

    // The names of what labels the control.
    static QStringList Labels(QWidget* control)
    {
        QStringList names;
        // The relation tells what the other object is to the control: Label finds the objects that
        // label it, Labelled the objects it labels.
        for (const auto& [other, relation] :
             QAccessible::queryAccessibleInterface(control)->relations(QAccessible::Label))
            names.append(other->text(QAccessible::Name));
        return names;
    }

private slots:
    void whatAnInputHasSpoken_data()
    {
        // QFETCH looks a column up by name and type at run time, so a column renamed or retyped
        // here needs the same change in the test, and the compiler won't point it out.
        QTest::addColumn<ui::TSpokenChanges>("changes");
        QTest::addColumn<QString>("echo");
        QTest::addColumn<QString>("display");
        // clang-format off
        QTest::newRow("a result")
            << ui::TSpokenChanges{.display = QStringLiteral("37,5")} << "" << "37,5";
        QTest::newRow("a digit typed into the number, on a key")
            << ui::TSpokenChanges{.display = QStringLiteral("12"), .typed = QStringLiteral("2"), .typedIntoNumber = true,
                                  .keyHeldFocus = true} << "2" << "";
        // Not typed into the number, so both are spoken: the "+" as the echo and the 3 as the
        // changed display.
        QTest::newRow("an operator typed, and the result so far")
            << ui::TSpokenChanges{.display = QStringLiteral("3"), .typed = QStringLiteral("+"), .keyHeldFocus = true}
            << "+" << "3";
        // With no key holding the focus, the whole display text is spoken, its " - " turned into
        // ", ".
        QTest::newRow("a digit typed onto the error text, on the display")
            << ui::TSpokenChanges{.display = QStringLiteral("ERROR - OVERFLOW5"), .typed = QStringLiteral("5"),
                                  .typedIntoNumber = true} << "" << "ERROR, OVERFLOW5";
        QTest::newRow("an error, read where the focus went")
            << ui::TSpokenChanges{.display = QStringLiteral("ERROR - DIVIDE ERROR"), .focusMoved = true} << "" << "";
        QTest::newRow("a memory store")
            << ui::TSpokenChanges{.memory = QStringLiteral("Pamięć: zajęta")} << "" << "";
        // The minus signs have no spaces around them and must come through as they are, unlike the
        // dash in an error text.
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
        // Both functions may give no value; value_or makes that an empty string, so a row can't
        // tell "nothing to say" from an empty text.
        QCOMPARE(ui::EchoedEntry(changes).value_or(QString()), echo);
        QCOMPARE(ui::SpokenDisplayChange(changes).value_or(QString()), display);
    }

    // The focused control's line: the number typed so far, from its first
    // digit, and an operator after it; in place of it, the last text told.
    void whatTheLineShows_data()
    {
        QTest::addColumn<ui::TSpokenChanges>("changes");
        // The display as it stands after the input, already in its spoken form, while the changes
        // carry the raw text.
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("told");
        // clang-format off
        QTest::newRow("a digit into the number")
            << ui::TSpokenChanges{.display = QStringLiteral("125"), .typed = QStringLiteral("5"), .typedIntoNumber = true,
                                  .keyHeldFocus = true} << "125" << "12" << "";
        QTest::newRow("the first digit of a number, after an operator")
            << ui::TSpokenChanges{.display = QStringLiteral("3"), .typed = QStringLiteral("3"), .typedIntoNumber = true,
                                  .keyHeldFocus = true} << "3" << "" << "";
        // The separator counts as part of the number: "12," without the typed "," leaves "12".
        QTest::newRow("a separator")
            << ui::TSpokenChanges{.display = QStringLiteral("12,"), .typed = QStringLiteral(","), .typedIntoNumber = true,
                                  .keyHeldFocus = true} << "12," << "12" << "";
        // An operator isn't part of the number, so nothing is cut from the display: "37,5" stays
        // whole and the "+" follows it.
        QTest::newRow("an operator after a result")
            << ui::TSpokenChanges{.typed = QStringLiteral("+"), .keyHeldFocus = true} << "37,5" << "37,5" << "";
        QTest::newRow("an operator that gives the result so far")
            << ui::TSpokenChanges{.display = QStringLiteral("5"), .typed = QStringLiteral("+"), .keyHeldFocus = true}
            << "5" << "5" << "";
        QTest::newRow("a result")
            << ui::TSpokenChanges{.display = QStringLiteral("37,5")} << "37,5" << "37,5" << "37,5";
        QTest::newRow("a memory store, the display unchanged")
            << ui::TSpokenChanges{.memory = QStringLiteral("Pamięć: zajęta")} << "4" << "4" << "Pamięć: zajęta";
        // Display and memory change together here, and the memory text is the one told.
        QTest::newRow("a recall into a held memory")
            << ui::TSpokenChanges{.display = QStringLiteral("12"), .memory = QStringLiteral("Pamięć: pusta")}
            << "12" << "12" << "Pamięć: pusta";
        QTest::newRow("a digit typed onto the error text, on the display")
            << ui::TSpokenChanges{.display = QStringLiteral("ERROR - OVERFLOW5"), .typed = QStringLiteral("5"),
                                  .typedIntoNumber = true} << "ERROR, OVERFLOW5" << "ERROR, OVERFLOW" << "ERROR, OVERFLOW5";
        QTest::newRow("the error's end, told with the focus") << ui::TSpokenChanges{.display = QStringLiteral("0"),
            .focusMoved = true} << "0" << "0" << "";
        QTest::newRow("nothing changed") << ui::TSpokenChanges{} << "0" << "0" << "";
        // clang-format on
    }

    void whatTheLineShows()
    {
        QFETCH(ui::TSpokenChanges, changes);
        QFETCH(QString, display);
        QFETCH(QString, before);
        QFETCH(QString, told);
        QCOMPARE(ui::LineBeforeEcho(changes, display), before);
        QCOMPARE(ui::ToldOnLine(changes).value_or(QString()), told);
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
        // Comma and point have words of their own; a separator without one is named by its
        // character.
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
        // The separator key's caption follows the fixture's separator, so the two must agree in
        // each row: Key() ends the whole run with qFatal when no caption matches.
        TFormFixture f(separator);
        QCOMPARE(Text(f.Key(caption), QAccessible::Name), name);
    }

    // The focused key's description is the display, so that reading it
    // tells the value; with Qt 6.4 the display labels it too, which is what
    // Orca 43 shows of it on a braille display.
    void theFocusedKeyTellsTheDisplay()
    {
        TFormFixture f;
        f.Type(QStringLiteral("12,5*3"));
        f.Press(Qt::Key_Return);
        // Events are processed while waiting, as the checks below hold only once the focus has
        // arrived.
        QVERIFY(QTest::qWaitFor([&] { return f.form1->ButtonResult->hasFocus(); }));
        QCOMPARE(Text(f.form1->ButtonResult, QAccessible::Description), QStringLiteral("37,5"));
        // The counter-check: a key without the focus carries neither the description nor the
        // label.
        QCOMPARE(Text(f.Key(QStringLiteral("%")), QAccessible::Description), QString());
        QCOMPARE(Labels(f.Key(QStringLiteral("%"))), QStringList());
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        // The branch is chosen by the Qt version compiled against. The label brings the display's
        // full name, the description above only its value.
        QCOMPARE(Labels(f.form1->ButtonResult), QStringList{QStringLiteral("Wyświetlacz: 37,5")});
#else
        QCOMPARE(Labels(f.form1->ButtonResult), QStringList());
#endif
    }

    // A diagnostic row below the window's height is not showing; shown at
    // the tallest height, it is.
    void rowsBelowTheWindowAreNotShowing()
    {
        TFormFixture f;
        // Asks for the offscreen state because QWidget::isVisible() stays true for a child lying
        // outside its parent's bounds.
        const auto showing = [](QWidget* control) {
            return !QAccessible::queryAccessibleInterface(control)->state().offscreen;
        };
        for (QWidget* control : {f.form1->Label7, f.form1->Label8, f.form1->Label1, f.form1->Label9})
            QVERIFY2(!showing(control), qPrintable(SpokenName(control)));
        // The casts give the list one element type, which a braced list in a range-based for
        // needs.
        for (QWidget* control :
             {static_cast<QWidget*>(f.form1->LabelDisplay), static_cast<QWidget*>(f.form1->ButtonResult),
              static_cast<QWidget*>(f.Key(QStringLiteral("0")))})
            QVERIFY2(showing(control), qPrintable(SpokenName(control)));
        f.Press(Qt::Key_4, Qt::AltModifier);
        for (QWidget* control : {f.form1->Label7, f.form1->Label8, f.form1->Label1, f.form1->Label9})
            QVERIFY2(showing(control), qPrintable(SpokenName(control)));
    }

    // The About dialog reads its texts once, in order, as its summary; the
    // texts themselves label the dialog, the summary labels nothing.
    void theAboutDialogReadsAsOneSummary()
    {
        TFormFixture f;
        QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(f.form2);
        QStringList texts;
        QString summary;
        // Only direct children are visited, in the order the dialog reports them, and that order
        // is what the comparison with the summary checks.
        for (int index = 0; index < dialog->childCount(); ++index) {
            QAccessibleInterface* child = dialog->child(index);
            if (child->role() != QAccessible::StaticText)
                continue;
            // The summary is told apart by labelling nothing. A text that lost its relation to the
            // dialog would land here too and be missing from the count below.
            if (child->relations(QAccessible::Labelled).isEmpty())
                summary = child->text(QAccessible::Name);
            else
                texts.append(child->text(QAccessible::Name));
        }
        // Checked first, since with no texts found at all an empty summary would match the empty
        // join.
        QCOMPARE(texts.size(), 13);
        QCOMPARE(summary, texts.join(QStringLiteral(". ")));
        // Pins actual wording and the ". " between two texts, which comparing the summary with its
        // own parts can't do.
        QVERIFY(summary.contains(QStringLiteral("Prowadzący: dr inż. Jan Kowalski. Autorzy: Anna Nowak")));
        // A description on the dialog as well would have the texts read twice.
        QCOMPARE(dialog->text(QAccessible::Description), QString());
    }
};

}  // namespace rechnomat::test

#include "SpeechTest.moc"

namespace rechnomat::test {

// Needs a QApplication made beforehand, since the slots create widgets and qExec makes none. The
// result is non-zero when a test fails.
int RunSpeechTests(int argc, char** argv)
{
    TestSpeech tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace rechnomat::test
