#include "ui/keys/KeyMap.h"

#include <QString>

#include <iterator>

namespace rechnomat::ui {

namespace {

constexpr Qt::KeyboardModifiers Held = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

bool Takes(TModifiers wanted, Qt::KeyboardModifiers modifiers)
{
    switch (wanted) {
    case TModifiers::Any: return true;
    case TModifiers::None: return (modifiers & Held) == 0;
    case TModifiers::Control: return (modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier);
    }
    return false;
}

}  // namespace

int KeyCodeOf(int key, std::optional<int> topRowDigit)
{
    return topRowDigit ? Qt::Key_0 + *topRowDigit : key;
}

std::vector<TKeyAction> KeyDownActions(int keyCode, Qt::KeyboardModifiers modifiers)
{
    std::vector<TKeyAction> actions;
    constexpr int presets = static_cast<int>(std::size(PresetHeights));
    if ((modifiers & Qt::AltModifier) && !(modifiers & Qt::KeypadModifier) && keyCode >= Qt::Key_1 &&
        keyCode < Qt::Key_1 + presets)
        actions.push_back({TKeyCommand::Height, PresetHeights[keyCode - Qt::Key_1]});
    for (const TKeyBinding& binding : KeyBindings) {
        if (binding.key == keyCode && binding.modifiers != TModifiers::None && Takes(binding.modifiers, modifiers))
            actions.push_back({binding.command});
    }
    return actions;
}

std::optional<TTypedKey> TypedKeyOf(char32_t typed, char32_t separator)
{
    if (typed == separator)
        return TTypedKey{separator, TKeyCommand::Separator};
    for (const TTypedOperator& typedOperator : TypedOperators) {
        if (typed == typedOperator.typed)
            return TTypedKey{SymbolOf(typedOperator.operation), TKeyCommand::Operator};
    }
    if (typed >= U'0' && typed <= U'9')
        return TTypedKey{typed, TKeyCommand::Digit};
    return std::nullopt;
}

std::optional<TKeyCommand> PushButtonKeyOf(int key, Qt::KeyboardModifiers modifiers)
{
    for (const TKeyBinding& binding : KeyBindings) {
        if (binding.key == key && binding.modifiers == TModifiers::None && Takes(binding.modifiers, modifiers))
            return binding.command;
    }
    return std::nullopt;
}

TKeyRoute RouteOf(const TKeyEventFacts& facts)
{
    TKeyRoute route;
    route.pushButton = PushButtonKeyOf(facts.key, facts.modifiers);
    route.keyCode = KeyCodeOf(facts.key, facts.topRowDigit);
    // Alt combinations type nothing. (Characters of a layout's third level
    // come with AltGr, which is not Alt on X11.)
    if (!(facts.modifiers & Qt::AltModifier))
        route.typed = facts.text;
    return route;
}

std::u16string_view KeyNameOf(TKeyCommand command)
{
    for (const TKeyBinding& binding : KeyBindings) {
        if (binding.command == command)
            return binding.name;
    }
    return {};
}

std::u16string SpokenKeyOf(TKeyCommand command, char32_t caption)
{
    if (command == TKeyCommand::Separator) {
        for (const TSpokenCharacter& separator : SpokenSeparators) {
            if (separator.character == caption)
                return std::u16string(separator.spokenName);
        }
        return QString::fromUcs4(&caption, 1).toStdU16String();
    }
    if (command == TKeyCommand::Operator) {
        for (const TTypedOperator& typedOperator : TypedOperators) {
            if (SymbolOf(typedOperator.operation) == caption)
                return std::u16string(typedOperator.spokenName);
        }
    }
    return std::u16string(KeyNameOf(command));
}

}  // namespace rechnomat::ui
