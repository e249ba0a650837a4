#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace rechnomat::platform {

// Where a line lies in its file: its text from `begin` to `end`, its line
// break (CR LF, LF or CR; none after a last line without one) from `end`
// to `next`.
struct TLineBounds {
    std::uint64_t begin;
    std::uint64_t end;
    std::uint64_t next;
};

// A file's lines from its start to its end, read through a buffer of a
// fixed size, so that neither a huge file nor a huge line is ever held
// whole: a line's text comes in pieces. A negative descriptor reads as an
// empty file.
class TLineReader {
public:
    using TTake = std::function<void(std::string_view)>;

    // `beforeDropping` runs when every byte in the buffer has been read
    // and before the buffer takes new ones; Offset() is then where they end.
    explicit TLineReader(int descriptor, std::function<void()> beforeDropping = {});

    // The file's first bytes, up to `count` (at most the buffer's size),
    // before any line is read; Skip leaves them out of the first line.
    std::string_view Head(std::size_t count);
    void Skip(std::size_t count) { position_ += count; }

    // The next line, its text given to `take` piece by piece; nothing at
    // the end of the file.
    std::optional<TLineBounds> Next(const TTake& take);

    // Reads on to the end of the file without looking at the bytes.
    void SkipToEnd();

    // How far the file has been read.
    std::uint64_t Offset() const { return bufferOffset_ + position_; }

    // Gives `take` the bytes from `from` to `to` (no further than Offset())
    // again: from the buffer, or read anew where it no longer holds them.
    // False when they cannot be read.
    bool Bytes(std::uint64_t from, std::uint64_t to, const TTake& take) const;

    // Whether a read failed: the lines given are then not all of the file.
    bool Failed() const { return failed_; }

private:
    bool Refill();
    bool ReadMore();
    std::size_t LineEnd();
    std::size_t Find(char c, std::size_t found) const;

    int descriptor_;
    std::function<void()> beforeDropping_;
    std::unique_ptr<char[]> buffer_;
    std::uint64_t bufferOffset_ = 0;  // where in the file the buffer starts
    std::size_t position_ = 0;        // what has been read, in the buffer
    std::size_t end_ = 0;             // what the buffer holds
    std::size_t nextReturn_;          // the next CR and LF, once searched for
    std::size_t nextFeed_;
    bool failed_ = false;
};

}  // namespace rechnomat::platform
