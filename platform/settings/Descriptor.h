#pragma once

#include <unistd.h>

namespace rechnomat::platform {

// Closes a file descriptor when it goes out of scope.
class TDescriptor {
public:
    explicit TDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~TDescriptor()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    TDescriptor(TDescriptor&& other) noexcept : descriptor_(other.descriptor_) { other.descriptor_ = -1; }
    TDescriptor& operator=(TDescriptor&&) = delete;
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;

    int Get() const { return descriptor_; }

private:
    int descriptor_;
};

}  // namespace rechnomat::platform
