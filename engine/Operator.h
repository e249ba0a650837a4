#pragma once

#include <cstdint>
#include <optional>

namespace rechnomat {

// The operator pending in the calculator: none, or the one of the keys
// "+", "-", "x" and "÷".
enum class TOperator : std::uint8_t { None, Plus, Minus, Times, Divide };

// The one character that stands for it on its key, in the diagnostic row
// and in LAction: a space for none, then "+", "-", "x", "÷".
char32_t SymbolOf(TOperator operation);

// The operator of a key's character (the first of its caption); nothing
// for any other character.
std::optional<TOperator> OperatorOfSymbol(char32_t symbol);

}  // namespace rechnomat
