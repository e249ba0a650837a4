#pragma once

#include <functional>
#include <string_view>

#include "engine/Calculator.h"

namespace rechnomat {

// The calculator's keys by short names, for driving it from text (the
// console tool, tests): "0" to "9", "sep" (the separator key), "+/-", "<",
// "C", "+", "-", "x", "÷" (or "/"), "%", "=", ">M", "M+", "M>".
// Each calls its operation directly, as the keyboard does, so keys act in
// the error state too. An empty function for an unknown name.
std::function<void(TCalculator&)> KeyNamed(std::string_view name);

}  // namespace rechnomat
