// Any settings file read and then written with one key: a refused write
// leaves the file as it was; an accepted one keeps every line it does not
// rewrite byte for byte, and the key then reads back as written.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/Require.h"
#include "platform/settings/ProfileFile.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace rechnomat::platform;
using rechnomat::fuzz::Require;
using rechnomat::test::TTempFolder;

struct TLine {
    std::string_view text;
    std::string_view end;  // CR LF, LF, CR or nothing

    bool operator==(const TLine&) const = default;
};

std::vector<TLine> Lines(std::string_view bytes)
{
    std::vector<TLine> lines;
    while (!bytes.empty()) {
        const std::size_t length = std::min(bytes.find_first_of("\r\n"), bytes.size());
        std::size_t endLength = length < bytes.size() ? 1 : 0;
        if (bytes.substr(length, 2) == "\r\n")
            endLength = 2;
        lines.push_back({bytes.substr(0, length), bytes.substr(length, endLength)});
        bytes.remove_prefix(length + endLength);
    }
    return lines;
}

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view{}
                                           : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A UTF-8 mark stays, and at most one line of the old file is gone from
// the new one: a last line that only gained its line break, or the key's
// line rewritten to the new value, with the key as the file spelled it and
// the line's own break.
void RequireOtherLinesKept(std::string_view before, std::string_view after, std::string_view value)
{
    constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
    if (before.starts_with(Utf8Mark)) {
        Require(after.starts_with(Utf8Mark), "a UTF-8 mark is kept");
        before.remove_prefix(Utf8Mark.size());
        after.remove_prefix(Utf8Mark.size());
    }
    const std::vector<TLine> old = Lines(before);
    const std::vector<TLine> now = Lines(after);
    std::size_t head = 0;
    while (head < old.size() && head < now.size() && old[head] == now[head])
        ++head;
    std::size_t tail = 0;
    while (tail < old.size() - head && tail < now.size() - head &&
           old[old.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    const std::size_t gone = old.size() - head - tail;
    Require(gone <= 1, "a write changes one line at most");
    if (gone == 0)
        return;
    Require(now.size() - head - tail >= 1, "a changed line is still there");
    const TLine& changed = old[head];
    const TLine& replacement = now[head];
    const bool terminated = changed.end.empty() && replacement.text == changed.text && replacement.end == "\r\n";
    const std::string rewritten =
        std::string(Trimmed(changed.text.substr(0, changed.text.find('=')))) + "=" + std::string(value);
    const bool rewrittenEntry = changed.text.find('=') != std::string_view::npos && replacement.text == rewritten &&
                                replacement.end == (changed.end.empty() ? "\r\n" : changed.end);
    Require(terminated || rewrittenEntry, "the one changed line only gained its line break or its new value");
}

// A value that reads back as it is: no blanks around it, no enclosing
// quotes, and short enough for the reader's buffer.
bool ReadsBackAsWritten(std::string_view value)
{
    constexpr std::string_view Blanks = " \t\v";
    if (value.empty())
        return true;
    const bool quoted =
        value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
    return value.size() <= 1023 && !quoted && Blanks.find(value.front()) == std::string_view::npos &&
           Blanks.find(value.back()) == std::string_view::npos;
}

// About one file in 256 gets a line of 100 000 bytes more, which the
// mutations of short inputs never reach. The file's hash chooses, so that
// mutations do not carry the choice (and its slow runs) along.
std::string Stretched(std::string bytes)
{
    if (std::hash<std::string>{}(bytes) % 256 == 0) {
        const std::size_t middle = bytes.size() / 2;
        bytes.insert(middle, 100'000, middle < bytes.size() ? bytes[middle] : 'x');
    }
    return bytes;
}

}  // namespace

// The file's folder in memory where the system has such a folder, so that
// no disk sets the pace of the writes' syncs; a TMPDIR given stays.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error))
        ::setenv("TMPDIR", "/dev/shm", 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TTempFolder folder;
    FuzzedDataProvider input(data, size);
    const std::string section = input.ConsumeRandomLengthString(64);
    const std::string key = input.ConsumeRandomLengthString(64);
    const std::string value = input.ConsumeRandomLengthString(2048);
    const std::string before = Stretched(input.ConsumeRemainingBytesAsString());
    const std::filesystem::path file = folder / "Rechnomat.ini";
    TTempFolder::Write(file, before);

    Require(ReadProfileString(section, key, "", file).size() <= 1023, "a read gives at most 1023 characters");
    const bool written = WriteProfileString(section, key, value, file);
    const std::string after = std::filesystem::exists(file) ? TTempFolder::Read(file) : "(gone)";
    if (!written) {
        Require(after == before, "a refused write leaves the file as it was");
        return 0;
    }
    Require(!before.starts_with("\xFF\xFE") && !before.starts_with("\xFE\xFF"), "a UTF-16 file is never written");
    RequireOtherLinesKept(before, after, value);
    if (ReadsBackAsWritten(value))
        Require(ReadProfileString(section, key, value + "?", file) == value, "the key reads back as written");
    return 0;
}
