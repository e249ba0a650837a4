#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QString>
#include <QtTest>

#include <memory>

#include "tests/support/TempFolder.h"
#include "ui/StartUp.h"
#include "ui/controls/SpeedButton.h"

namespace rechnomat::test {

// What a screen reader reads for the control.
inline QString SpokenName(QWidget* control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

// The program's windows as start-up makes them, the main one shown,
// driven through the window system's window, so that hit-testing counts.
// Its settings file lives in a folder of its own.
class TFormFixture {
public:
    explicit TFormFixture(char32_t separator = U',', const std::string& settings = "")
    {
        if (!settings.empty())
            TTempFolder::Write(SettingsFile(), settings);
        windows = std::make_unique<ui::TWindows>(SettingsFile(), separator);
        form1 = &windows->Form1;
        form2 = windows->Form2.get();
        form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(form1));
    }

    QWindow* Window() const { return form1->windowHandle(); }

    QPoint CentreOf(const QWidget* control) const { return control->mapTo(form1, control->rect().center()); }

    // The key of the main window with this caption.
    QAbstractButton* Key(const QString& caption) const
    {
        for (auto* key : form1->findChildren<QAbstractButton*>()) {
            if (key->text() == caption && key->window() == form1)
                return key;
        }
        qFatal("no key %s", qPrintable(caption));
    }

    void Click(const QWidget* control) const { QTest::mouseClick(Window(), Qt::LeftButton, {}, CentreOf(control)); }

    // Clicks the keys named by their captions, separated by spaces.
    void ClickKeys(const QString& captions) const
    {
        for (const QString& caption : captions.split(u' ', Qt::SkipEmptyParts))
            Click(Key(caption));
    }

    // Presses and releases a key, through the window system's window.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const { QTest::keyClick(Window(), key, modifiers); }

    // The Menu key, as the window system tells of it: a context menu asked
    // for from the keyboard, for the control with the focus.
    void PressMenuKey() const
    {
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, {}, {});
        QCoreApplication::sendEvent(Window(), &menuKey);
    }

    // Types each character as the key that gives it; characters beyond
    // ASCII come as a key event with that text.
    void Type(const QString& text) const { Type(Window(), text); }

    static void Type(QWindow* window, const QString& text)
    {
        for (const QChar character : text) {
            if (character.unicode() < 128) {
                QTest::keyClick(window, static_cast<char>(character.unicode()));
            } else {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
                QCoreApplication::sendEvent(window, &press);
            }
        }
    }

    std::filesystem::path SettingsFile() const { return folder / "Rechnomat.ini"; }

    QString Display() const { return QString::fromStdU32String(form1->Calculator().DisplayText()); }

    TTempFolder folder;
    std::unique_ptr<ui::TWindows> windows;
    ui::TForm1* form1 = nullptr;
    ui::TForm2* form2 = nullptr;
};

}  // namespace rechnomat::test
