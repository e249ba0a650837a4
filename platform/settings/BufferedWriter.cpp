#include "platform/settings/BufferedWriter.h"

#include <unistd.h>

#include <cerrno>

namespace rechnomat::platform {

namespace {

constexpr std::size_t BufferSize = 65536;

}  // namespace

void TBufferedWriter::Write(std::string_view bytes)
{
    if (buffer_.size() + bytes.size() > BufferSize)
        Flush();
    if (bytes.size() >= BufferSize)
        WriteAll(bytes);
    else
        buffer_.append(bytes);
}

bool TBufferedWriter::Flush()
{
    WriteAll(buffer_);
    buffer_.clear();
    return !failed_;
}

void TBufferedWriter::WriteAll(std::string_view bytes)
{
    while (!failed_ && !bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        failed_ = written <= 0;
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace rechnomat::platform
