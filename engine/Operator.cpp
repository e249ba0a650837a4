#include "engine/Operator.h"

#include <array>
#include <utility>

namespace rechnomat {

namespace {

constexpr std::array<std::pair<TOperator, char32_t>, 5> Symbols = {{
    {TOperator::None, U' '},
    {TOperator::Plus, U'+'},
    {TOperator::Minus, U'-'},
    {TOperator::Times, U'x'},
    {TOperator::Divide, U'\u00F7'},
}};

}  // namespace

char32_t SymbolOf(TOperator operation)
{
    return Symbols[static_cast<std::size_t>(operation)].second;
}

std::optional<TOperator> OperatorOfSymbol(char32_t symbol)
{
    for (const auto& [operation, character] : Symbols) {
        if (character == symbol && operation != TOperator::None)
            return operation;
    }
    return std::nullopt;
}

}  // namespace rechnomat
