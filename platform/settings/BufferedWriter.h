#pragma once

#include <string>
#include <string_view>

namespace rechnomat::platform {

// Writes to a file descriptor through a buffer, and remembers a failure:
// once a write has failed, nothing more is written.
class TBufferedWriter {
public:
    explicit TBufferedWriter(int descriptor) : descriptor_(descriptor) {}

    void Write(std::string_view bytes);

    // Writes out what the buffer holds; false when any write failed.
    bool Flush();

private:
    void WriteAll(std::string_view bytes);

    int descriptor_;
    std::string buffer_;
    bool failed_ = false;
};

}  // namespace rechnomat::platform
