#include "platform/settings/LineReader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace rechnomat::platform {

namespace {

constexpr std::size_t BufferSize = 65536;
constexpr std::size_t NotSearched = static_cast<std::size_t>(-1);

}  // namespace

TLineReader::TLineReader(int descriptor, std::function<void()> beforeDropping)
    : descriptor_(descriptor),
      beforeDropping_(std::move(beforeDropping)),
      buffer_(std::make_unique<char[]>(BufferSize)),
      nextReturn_(NotSearched),
      nextFeed_(NotSearched)
{
}

std::string_view TLineReader::Head(std::size_t count)
{
    while (end_ < count && ReadMore()) {
    }
    return {buffer_.get(), std::min(count, end_)};
}

std::optional<TLineBounds> TLineReader::Next(const TTake& take)
{
    if (position_ == end_ && !Refill())
        return std::nullopt;
    const std::uint64_t begin = Offset();
    std::size_t lineEnd = LineEnd();
    while (lineEnd == end_) {
        take({buffer_.get() + position_, end_ - position_});
        position_ = end_;
        if (!Refill())
            return TLineBounds{begin, Offset(), Offset()};
        lineEnd = LineEnd();
    }
    take({buffer_.get() + position_, lineEnd - position_});
    const std::uint64_t end = bufferOffset_ + lineEnd;
    const bool carriageReturn = buffer_[lineEnd] == '\r';
    position_ = lineEnd + 1;
    if (carriageReturn && (position_ < end_ || Refill()) && buffer_[position_] == '\n')
        ++position_;  // CR LF ends one line
    return TLineBounds{begin, end, Offset()};
}

void TLineReader::SkipToEnd()
{
    do
        position_ = end_;
    while (Refill());
}

bool TLineReader::Bytes(std::uint64_t from, std::uint64_t to, const TTake& take) const
{
    const std::uint64_t dropped = std::min(to, bufferOffset_);
    std::string chunk(from < dropped ? BufferSize : 0, '\0');
    while (from < dropped) {
        const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), dropped - from));
        const ssize_t count = ::pread(descriptor_, chunk.data(), wanted, static_cast<off_t>(from));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;  // the file has become shorter since
        take({chunk.data(), static_cast<std::size_t>(count)});
        from += static_cast<std::uint64_t>(count);
    }
    if (from < to)
        take({buffer_.get() + (from - bufferOffset_), static_cast<std::size_t>(to - from)});
    return true;
}

// More bytes to read; false at the end of the file or when a read fails.
// A buffer read to its end makes room first.
bool TLineReader::Refill()
{
    if (end_ == BufferSize) {
        if (beforeDropping_)
            beforeDropping_();
        bufferOffset_ += end_;
        position_ = end_ = 0;
    }
    return ReadMore();
}

bool TLineReader::ReadMore()
{
    nextReturn_ = nextFeed_ = NotSearched;
    while (descriptor_ >= 0 && !failed_) {
        const ssize_t count = ::read(descriptor_, buffer_.get() + end_, BufferSize - end_);
        if (count < 0 && errno == EINTR)
            continue;
        failed_ = count < 0;
        if (count <= 0)
            return false;
        end_ += static_cast<std::size_t>(count);
        return true;
    }
    return false;
}

// Where the line from position_ ends in the buffer: at its first CR or
// LF, or at end_. Each is searched for again only once the lines have
// passed it, so that a file with one kind of line break is read once.
std::size_t TLineReader::LineEnd()
{
    nextReturn_ = Find('\r', nextReturn_);
    nextFeed_ = Find('\n', nextFeed_);
    return std::min(nextReturn_, nextFeed_);
}

std::size_t TLineReader::Find(char c, std::size_t found) const
{
    if (found != NotSearched && found >= position_)
        return found;
    const void* at = std::memchr(buffer_.get() + position_, c, end_ - position_);
    return at == nullptr ? end_ : static_cast<std::size_t>(static_cast<const char*>(at) - buffer_.get());
}

}  // namespace rechnomat::platform
