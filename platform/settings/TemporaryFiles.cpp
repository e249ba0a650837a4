/*
 * Creates temporary files and clears out abandoned ones, using flock as the sign that a writer is
 * alive. The two functions share only the name pattern and this locking rule: the creator locks
 * its new file and then checks that the name still leads to it, while the clean-up deletes a file
 * only after getting the lock itself. The lock lasts as long as the descriptor is open, so the
 * caller must keep the returned one until the rename.
 */
#include "platform/settings/TemporaryFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <string>

namespace rechnomat::platform {

namespace {

constexpr std::string_view UniqueSuffix = "XXXXXX";

std::filesystem::path FolderOf(const std::filesystem::path& target)
{
    return target.parent_path().empty() ? "." : target.parent_path();
}

std::string Prefix(const std::filesystem::path& target)
{
    return "." + target.filename().string() + ".";
}

bool IsTemporaryName(const std::string& name, const std::string& prefix)
{
    // The length keeps other targets' files out: for "a" the prefix is ".a." and a match has 9
    // characters, so ".a.ini.XXXXXX" with 13 is left alone.
    return name.size() == prefix.size() + UniqueSuffix.size() && name.starts_with(prefix);
}

bool SameFile(int descriptor, const std::filesystem::path& path)
{
    struct stat opened = {};
    struct stat named = {};
    return ::fstat(descriptor, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

}  // namespace

std::optional<TTemporaryFile> CreateTemporaryFile(const std::filesystem::path& target)
{
    // Another process's clean-up may take a file in the moment between its
    // creation and its lock; then it is no longer ours, and a new one is made.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Built anew for each attempt, because mkostemp overwrites the X's in place.
        std::string name = (FolderOf(target) / (Prefix(target) + std::string(UniqueSuffix))).string();
        TDescriptor descriptor(::mkostemp(name.data(), O_CLOEXEC));
        if (descriptor.Get() < 0)
            return std::nullopt;
        if (::flock(descriptor.Get(), LOCK_EX) == 0 && SameFile(descriptor.Get(), name))
            return TTemporaryFile{std::move(descriptor), name};
    }
    return std::nullopt;
}

void RemoveAbandonedTemporaryFiles(const std::filesystem::path& target)
{
    const std::string prefix = Prefix(target);
    std::error_code error;
    std::filesystem::directory_iterator entries(FolderOf(target), error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::filesystem::path& path = entries->path();
        if (!IsTemporaryName(path.filename().string(), prefix))
            continue;
        // O_NONBLOCK keeps a FIFO of a matching name from stalling the open, and O_NOFOLLOW
        // refuses a symbolic link.
        TDescriptor descriptor(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        // LOCK_NB skips a file whose writer still holds it instead of waiting for that writer.
        if (descriptor.Get() >= 0 && ::flock(descriptor.Get(), LOCK_EX | LOCK_NB) == 0 &&
            SameFile(descriptor.Get(), path))
            ::unlink(path.c_str());
    }
}

}  // namespace rechnomat::platform
