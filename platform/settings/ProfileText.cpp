#include "platform/settings/ProfileText.h"

#include <algorithm>

#include "platform/settings/LineReader.h"
#include "platform/settings/ProfileLine.h"

namespace rechnomat::platform {

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view NewLine = "\r\n";

std::string_view Trim(std::string_view text, std::string_view blanks)
{
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The caller's names lose the spaces around them (the file's, also tabs).
std::string_view CallerName(std::string_view name)
{
    return Trim(name, " ");
}

bool BreaksTheFormat(std::string_view section, std::string_view key, std::string_view value)
{
    auto hasLineBreak = [](std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; };
    return section.empty() || key.empty() || hasLineBreak(section) || hasLineBreak(key) ||
           Trim(section, " \t") != section || Trim(key, " \t") != key ||
           value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos ||
           section.find(']') != std::string_view::npos || key.find('=') != std::string_view::npos ||
           key.front() == ';' || key.front() == '[';
}

// Takes a mark at the file's start out of the first line; false for a
// UTF-16 file.
bool SkipMark(TLineReader& lines)
{
    const std::string_view head = lines.Head(Utf8Mark.size());
    if (head.starts_with("\xFF\xFE") || head.starts_with("\xFE\xFF"))
        return false;
    if (head == Utf8Mark)
        lines.Skip(Utf8Mark.size());
    return true;
}

std::optional<TLineBounds> NextLine(TLineReader& lines, TProfileLine& line)
{
    return lines.Next([&line](std::string_view piece) { line.Add(piece); });
}

struct TPendingEntry {
    std::string_view key;
    std::string_view value;
    bool written = false;
};

// Each key once, with the value given last, in the order first given.
std::vector<TPendingEntry> Pending(std::span<const TProfileEntry> entries)
{
    std::vector<TPendingEntry> pending;
    for (const TProfileEntry& entry : entries) {
        const std::string_view key = CallerName(entry.key);
        const auto same = std::find_if(pending.begin(), pending.end(),
                                       [key](const TPendingEntry& p) { return SameName(p.key, key); });
        if (same != pending.end())
            same->value = entry.value;
        else
            pending.push_back({key, entry.value});
    }
    return pending;
}

// One pass that copies a settings file with keys set. The bytes go out as
// they are read, but in the section each line waits until it is known what
// becomes of it: an entry may be rewritten, and keys not there go after
// its last entry, before the blank lines and comments that follow it. What
// has left the reader's buffer by then is read again.
class TProfileCopy {
public:
    TProfileCopy(int input, TBufferedWriter& output)
        : lines_(input,
                 [this] {
                     if (passing_)
                         CopyUpTo(lines_.Offset());
                 }),
          output_(output)
    {
    }
    TProfileCopy(const TProfileCopy&) = delete;
    TProfileCopy& operator=(const TProfileCopy&) = delete;

    bool Run(std::string_view section, std::vector<TPendingEntry> entries);

private:
    void SetInSection(std::vector<TPendingEntry>& entries, std::size_t nameLength, bool afterUnterminatedLine);
    void AddLines(const std::vector<TPendingEntry>& entries);
    void CopyUpTo(std::uint64_t offset);

    TLineReader lines_;
    TBufferedWriter& output_;
    std::uint64_t copied_ = 0;  // the input up to here is done with
    bool passing_ = true;       // the bytes read go out as they are
    bool failed_ = false;
};

bool TProfileCopy::Run(std::string_view section, std::vector<TPendingEntry> entries)
{
    if (!SkipMark(lines_))
        return false;
    std::size_t nameLength = section.size();
    for (const TPendingEntry& entry : entries)
        nameLength = std::max(nameLength, entry.key.size());
    bool unterminated = false;  // the last line read has no line break
    bool found = false;
    while (!found) {
        TProfileLine line(nameLength, TDetail::Headers);
        const std::optional<TLineBounds> bounds = NextLine(lines_, line);
        if (!bounds)
            break;
        unterminated = bounds->end == bounds->next;
        found = line.Kind() == TLineKind::Header && line.Names(section);
    }
    CopyUpTo(lines_.Offset());
    if (found) {
        SetInSection(entries, nameLength, unterminated);
    } else if (!entries.empty()) {
        if (unterminated)
            output_.Write(NewLine);  // the section starts on a line of its own
        output_.Write("[" + std::string(section) + "]" + std::string(NewLine));
        AddLines(entries);
    }
    passing_ = true;
    lines_.SkipToEnd();
    CopyUpTo(lines_.Offset());
    return !failed_ && !lines_.Failed();
}

// The section's lines up to the next header, the input's bytes waiting
// from the section's last entry on.
void TProfileCopy::SetInSection(std::vector<TPendingEntry>& entries, std::size_t nameLength, bool afterUnterminatedLine)
{
    passing_ = false;
    for (;;) {
        TProfileLine line(nameLength, TDetail::Keys);
        const std::optional<TLineBounds> bounds = NextLine(lines_, line);
        if (!bounds || line.Kind() == TLineKind::Header)
            break;
        if (line.Kind() == TLineKind::Blank || line.Kind() == TLineKind::Comment)
            continue;
        const auto entry = std::find_if(entries.begin(), entries.end(), [&line](const TPendingEntry& e) {
            return !e.written && line.Kind() == TLineKind::Entry && line.Names(e.key);
        });
        const bool unterminated = bounds->end == bounds->next;
        if (entry != entries.end()) {
            // The key keeps its spelling; the line its own line break.
            CopyUpTo(bounds->begin);
            output_.Write(std::string(line.Name()) + "=" + std::string(entry->value));
            if (unterminated)
                output_.Write(NewLine);
            copied_ = bounds->end;
            entry->written = true;
        }
        CopyUpTo(bounds->next);
        afterUnterminatedLine = unterminated && entry == entries.end();
    }
    if (afterUnterminatedLine &&
        std::any_of(entries.begin(), entries.end(), [](const TPendingEntry& e) { return !e.written; }))
        output_.Write(NewLine);
    AddLines(entries);
}

// The keys not written yet, a line each.
void TProfileCopy::AddLines(const std::vector<TPendingEntry>& entries)
{
    for (const TPendingEntry& entry : entries) {
        if (!entry.written)
            output_.Write(std::string(entry.key) + "=" + std::string(entry.value) + std::string(NewLine));
    }
}

void TProfileCopy::CopyUpTo(std::uint64_t offset)
{
    if (offset <= copied_)
        return;
    if (!lines_.Bytes(copied_, offset, [this](std::string_view bytes) { output_.Write(bytes); }))
        failed_ = true;
    copied_ = offset;
}

}  // namespace

std::vector<std::optional<std::string>> FindValues(int input, std::string_view section,
                                                   std::span<const std::string_view> keys)
{
    std::vector<std::optional<std::string>> values(keys.size());
    TLineReader lines(input);
    if (!SkipMark(lines))
        return values;
    section = CallerName(section);
    std::size_t nameLength = section.size();
    for (const std::string_view key : keys)
        nameLength = std::max(nameLength, CallerName(key).size());
    bool inSection = false;
    for (std::size_t missing = keys.size(); missing > 0;) {
        TProfileLine line(nameLength, inSection ? TDetail::Values : TDetail::Headers);
        if (!NextLine(lines, line))
            break;
        if (line.Kind() == TLineKind::Header) {
            if (inSection)
                break;  // only the first section of the name counts
            inSection = line.Names(section);
            continue;
        }
        for (std::size_t i = 0; inSection && line.Kind() == TLineKind::Entry && i < keys.size(); ++i) {
            if (!values[i] && line.Names(CallerName(keys[i]))) {
                values[i] = line.Value();
                --missing;
            }
        }
    }
    return lines.Failed() ? std::vector<std::optional<std::string>>(keys.size()) : values;
}

bool Writable(std::string_view section, std::span<const TProfileEntry> entries)
{
    return std::none_of(entries.begin(), entries.end(), [section](const TProfileEntry& entry) {
        return BreaksTheFormat(CallerName(section), CallerName(entry.key), entry.value);
    });
}

bool CopyWithValues(int input, std::string_view section, std::span<const TProfileEntry> entries,
                    TBufferedWriter& output)
{
    return TProfileCopy(input, output).Run(CallerName(section), Pending(entries));
}

}  // namespace rechnomat::platform
