/*
 * Looks only at the first argument: a known option has its text printed and yields an exit status,
 * while an empty result lets main go on to start the calculator.
 */
#include "app/CommandLine.h"

#include <cstdio>
#include <string_view>

#include "ui/Version.h"

namespace rechnomat::app {

namespace {

// In English, as the program's other message on the terminal; the
// interface and the Polish manual page speak Polish.
constexpr char Usage[] =
    "Usage: rechnomat [--help | --version]\n"
    "A small, exact desktop calculator with a Polish interface.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Any other argument is ignored, and the calculator starts.\n"
    "The keys, the settings file and the environment: man rechnomat.\n";

constexpr char Version[] = "Rechnomat " RECHNOMAT_VERSION "\n";

int Print(const char* text)
{
    // The text may still sit in the stream's buffer after fputs succeeds, so a full disk, say, can
    // show up only at the flush.
    if (std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0)
        return 0;
    std::perror("Rechnomat: cannot write to standard output");
    return 1;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const* argv)
{
    // With no argument argv[1] is null, and a string_view must not be built from a null pointer.
    if (argc < 2)
        return std::nullopt;
    const std::string_view option = argv[1];
    if (option == "--help")
        return Print(Usage);
    if (option == "--version")
        return Print(Version);
    return std::nullopt;
}

}  // namespace rechnomat::app
