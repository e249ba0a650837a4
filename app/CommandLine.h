#pragma once

#include <optional>

namespace rechnomat::app {

// The two options the program answers on standard output before anything
// else starts, as its first argument: "--help" (a short usage) and
// "--version" ("Rechnomat 1.0.0.16"). Gives the exit status then: 0, or 1
// where the text could not be written. Nothing for any other command line,
// which is not read: the calculator starts.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv);

}  // namespace rechnomat::app
