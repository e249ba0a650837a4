#include "platform/settings/FileContents.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/settings/TemporaryFiles.h"

namespace rechnomat::platform {

namespace {

// The file a link leads to, so that the link itself survives the rename.
std::filesystem::path RealTarget(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::is_symlink(file, error))
        return file;
    const std::filesystem::path target = std::filesystem::weakly_canonical(file, error);
    return error ? file : target;
}

mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The permissions the new file gets; nothing when an existing file cannot
// be opened for writing (it is read-only, or no regular file).
std::optional<mode_t> WritableMode(const std::filesystem::path& file)
{
    struct stat status = {};
    if (::stat(file.c_str(), &status) != 0)
        return errno == ENOENT ? std::optional<mode_t>(NewFileMode()) : std::nullopt;
    if (!S_ISREG(status.st_mode))
        return std::nullopt;
    TDescriptor check(::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    if (check.Get() < 0)
        return std::nullopt;
    return status.st_mode & 07777;
}

void SyncFolder(const std::filesystem::path& file)
{
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    TDescriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.Get() >= 0)
        ::fsync(descriptor.Get());
}

}  // namespace

TDescriptor OpenRegularFile(const std::filesystem::path& file)
{
    // Not blocking on the open, and only a regular file: a pipe or a device
    // in the file's place would hang the reader or never end.
    TDescriptor descriptor(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status = {};
    if (descriptor.Get() < 0 || ::fstat(descriptor.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        return TDescriptor(-1);
    return descriptor;
}

bool ReplaceFileContents(const std::filesystem::path& file, const std::function<bool(int descriptor)>& write)
{
    const std::filesystem::path target = RealTarget(file);
    const std::optional<mode_t> mode = WritableMode(target);
    if (!mode)
        return false;
    RemoveAbandonedTemporaryFiles(target);
    std::optional<TTemporaryFile> temporary = CreateTemporaryFile(target);
    if (!temporary)
        return false;
    // The lock stays until after the rename, so no clean-up takes the file.
    const int descriptor = temporary->descriptor.Get();
    const bool written = write(descriptor) && ::fchmod(descriptor, *mode) == 0 && ::fsync(descriptor) == 0 &&
                         ::rename(temporary->path.c_str(), target.c_str()) == 0;
    if (!written) {
        ::unlink(temporary->path.c_str());
        return false;
    }
    SyncFolder(target);
    return true;
}

}  // namespace rechnomat::platform
