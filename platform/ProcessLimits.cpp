#include "platform/ProcessLimits.h"

#include <pthread.h>
#include <sys/mman.h>

#include <cstddef>
#include <system_error>
#include <thread>

#include "platform/StartFailure.h"

namespace rechnomat::platform {

namespace {

constexpr rlim_t KiB = 1024;
constexpr rlim_t MiB = 1024 * KiB;

// Raises the soft limit of `resource` to what the program needs; the hard
// limit where that is below the need, and the soft one stays.
std::optional<rlim_t> RaiseSoftLimit(int resource, rlim_t need)
{
    rlimit limit{};
    if (::getrlimit(resource, &limit) != 0)
        return std::nullopt;
    const std::optional<rlim_t> soft = SoftLimitFor(limit, need);
    if (!soft)
        return limit.rlim_max;
    if (*soft != limit.rlim_cur) {
        limit.rlim_cur = *soft;
        ::setrlimit(resource, &limit);
    }
    return std::nullopt;
}

// The stack size of threads started without one: taken from the stack's
// soft limit as the program started, so as small as it was.
void GiveThreadsStack(std::size_t size)
{
    pthread_attr_t attributes;
    if (::pthread_getattr_default_np(&attributes) != 0)
        return;
    std::size_t current = 0;
    if (::pthread_attr_getstacksize(&attributes, &current) == 0 && current < size &&
        ::pthread_attr_setstacksize(&attributes, size) == 0)
        ::pthread_setattr_default_np(&attributes);
    ::pthread_attr_destroy(&attributes);
}

rlim_t SoftLimit(int resource)
{
    rlimit limit{};
    return ::getrlimit(resource, &limit) == 0 ? limit.rlim_cur : RLIM_INFINITY;
}

std::size_t ThreadStackSize()
{
    pthread_attr_t attributes;
    std::size_t size = StackNeed;
    if (::pthread_getattr_default_np(&attributes) == 0) {
        ::pthread_attr_getstacksize(&attributes, &size);
        ::pthread_attr_destroy(&attributes);
    }
    return size;
}

}  // namespace

std::optional<rlim_t> SoftLimitFor(rlimit limit, rlim_t need)
{
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= need)
        return limit.rlim_cur;
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < need)
        return std::nullopt;
    return need;
}

void SettleProcessLimits()
{
    RaiseSoftLimit(RLIMIT_STACK, StackNeed);  // where it is short, RunWithStackRoom makes room
    GiveThreadsStack(StackNeed);
    if (const std::optional<rlim_t> allowed = RaiseSoftLimit(RLIMIT_NOFILE, DescriptorNeed))
        EndStart("cannot start: " + TooFewDescriptors(*allowed));
    if (const std::optional<rlim_t> allowed = RaiseSoftLimit(RLIMIT_AS, AddressSpaceNeed))
        EndStart("cannot start: " + TooLittleAddressSpace(*allowed));
}

int RunWithStackRoom(const std::function<int()>& work)
{
    if (SoftLimit(RLIMIT_STACK) >= StackNeed)
        return work();
    int result = 1;
    try {
        std::thread([&] { result = work(); }).join();  // with the threads' stack, StackNeed
    } catch (const std::system_error&) {
        EndStart("cannot start: " + NoThreadCause());
    }
    return result;
}

std::string TooFewDescriptors(rlim_t allowed)
{
    return "too few file descriptors (" + std::to_string(allowed) + " allowed, " + std::to_string(DescriptorNeed) +
           " needed, ulimit -n)";
}

std::string TooLittleAddressSpace(rlim_t allowed)
{
    return "too little memory (" + std::to_string(allowed / MiB) + " MiB of address space allowed, " +
           std::to_string(AddressSpaceNeed / MiB) + " MiB needed, ulimit -v)";
}

std::string TooLittleMemory(rlim_t addressSpace)
{
    if (addressSpace == RLIM_INFINITY)
        return "too little memory";
    return "too little memory (" + std::to_string(addressSpace / MiB) + " MiB of address space allowed, ulimit -v)";
}

std::string NoThread(bool memoryShort, rlim_t processes, rlim_t addressSpace)
{
    const std::string cause = "no thread can be started: ";
    if (memoryShort)
        return cause + TooLittleMemory(addressSpace);
    if (processes == RLIM_INFINITY)
        return cause + "the system allows no more processes";
    return cause + "too many processes (" + std::to_string(processes) + " allowed to the user, ulimit -u)";
}

// A thread's stack is the largest single piece of memory the toolkit asks
// for as it starts; where there is no room for one, memory is short.
bool MemoryShort()
{
    const std::size_t size = ThreadStackSize();
    void* room = ::mmap(nullptr, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED)
        return true;
    ::munmap(room, size);
    return false;
}

std::string NoThreadCause()
{
    return NoThread(MemoryShort(), SoftLimit(RLIMIT_NPROC), SoftLimit(RLIMIT_AS));
}

std::string NoMemoryCause()
{
    return TooLittleMemory(SoftLimit(RLIMIT_AS));
}

}  // namespace rechnomat::platform
