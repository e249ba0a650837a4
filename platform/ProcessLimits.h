#pragma once

#include <sys/resource.h>

#include <functional>
#include <optional>
#include <string>

namespace rechnomat::platform {

// Limits a shell or a service may have set low (ulimit -s, -n, -v) and
// the program's needs of them, each with room to spare: a stack ten times
// the deepest the program reaches (about 96 KiB, converting a number
// exactly: the first conversion builds a table of powers of ten), twice
// the descriptors it holds open at once at most (16, natively on Wayland
// with a screen reader's bus), and a quarter more address space than the
// least it runs in (104 MiB on X11, 108 natively on Wayland with a screen
// reader's bus; below, its libraries abort for lack of memory, or its X
// connection breaks).
inline constexpr rlim_t StackNeed = rlim_t{1} << 20;
inline constexpr rlim_t DescriptorNeed = 32;
inline constexpr rlim_t AddressSpaceNeed = rlim_t{128} << 20;

// The soft limit of a process that needs `need`: its own where that is
// enough, else the need where the hard limit allows it; nothing where the
// hard limit is below the need.
std::optional<rlim_t> SoftLimitFor(rlimit limit, rlim_t need);

// Raises the soft limits of the stack, of open files and of the address
// space to the program's needs where they are below, and where the hard
// limits allow: the stack for the main thread and for every thread started
// after, so before the first. Where the hard limit of open files or of the
// address space is below the need, the start ends with one line naming it.
void SettleProcessLimits();

// Runs `work` where the stack has the room the program needs: on this
// thread where its limit allows, else (a hard limit below the need) on a
// thread of its own, whose stack no limit keeps small. Once the limits are
// settled, as the first thing before the program's own.
int RunWithStackRoom(const std::function<int()>& work);

// Why a start cannot go on, for its one line; `allowed` is a limit's value.
// "too few file descriptors (4 allowed, 32 needed, ulimit -n)"
std::string TooFewDescriptors(rlim_t allowed);
// "too little memory (96 MiB of address space allowed, 128 MiB needed,
// ulimit -v)"
std::string TooLittleAddressSpace(rlim_t allowed);
// Memory that ran out all the same: "too little memory (200 MiB of address
// space allowed, ulimit -v)"; "too little memory" where the address space
// has no limit.
std::string TooLittleMemory(rlim_t addressSpace);
// "no thread can be started: " and, for lack of memory, TooLittleMemory's
// text; else "too many processes (2 allowed to the user, ulimit -u)", or,
// without a limit, "the system allows no more processes".
std::string NoThread(bool memoryShort, rlim_t processes, rlim_t addressSpace);

// The same for this process as it is now: whether the address space has
// room for one more thread's stack, and the causes with its limits.
bool MemoryShort();
std::string NoThreadCause();
std::string NoMemoryCause();

}  // namespace rechnomat::platform
