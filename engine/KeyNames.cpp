#include "engine/KeyNames.h"

#include <array>
#include <utility>

namespace rechnomat {

namespace {

using Operation = void (TCalculator::*)();

constexpr std::array<std::pair<std::string_view, TOperator>, 5> OperatorKeys = {{
    {"+", TOperator::Plus},
    {"-", TOperator::Minus},
    {"x", TOperator::Times},
    {"\u00F7", TOperator::Divide},
    {"/", TOperator::Divide},
}};

constexpr std::array<std::pair<std::string_view, Operation>, 9> PlainKeys = {{
    {"sep", &TCalculator::ButtonDecSepClick},
    {"+/-", &TCalculator::ButtonPlusMinusClick},
    {"<", &TCalculator::ButtonBackClick},
    {"C", &TCalculator::ButtonCClick},
    {"%", &TCalculator::ButtonPercentClick},
    {"=", &TCalculator::ButtonResultClick},
    {">M", &TCalculator::ButtonxMClick},
    {"M+", &TCalculator::ButtonMplusClick},
    {"M>", &TCalculator::ButtonRMClick},
}};

}  // namespace

std::function<void(TCalculator&)> KeyNamed(std::string_view name)
{
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        const char32_t digit = static_cast<char32_t>(name[0]);
        return [digit](TCalculator& calculator) { calculator.Button0Click(digit); };
    }
    for (const auto& [keyName, operation] : OperatorKeys) {
        if (name == keyName)
            return [chosen = operation](TCalculator& calculator) { calculator.ButtonPlusClick(chosen); };
    }
    for (const auto& [keyName, operation] : PlainKeys) {
        if (name == keyName)
            return [chosen = operation](TCalculator& calculator) { (calculator.*chosen)(); };
    }
    return {};
}

}  // namespace rechnomat
