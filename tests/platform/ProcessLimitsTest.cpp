#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

#include "platform/ProcessLimits.h"

namespace rechnomat::platform {
namespace {

constexpr rlim_t KiB = 1024;
constexpr rlim_t MiB = 1024 * KiB;

// The soft limit is raised to the need only where it is below, and only
// as far as the hard limit allows.
TEST(ProcessLimits, SoftLimitIsRaisedToTheNeedWhereTheHardOneAllows)
{
    const struct {
        const char* name;
        rlimit limit;
        std::optional<rlim_t> soft;
    } cases[] = {
        {"enough", {8 * MiB, RLIM_INFINITY}, 8 * MiB},
        {"no limit", {RLIM_INFINITY, RLIM_INFINITY}, RLIM_INFINITY},
        {"just enough", {MiB, MiB}, MiB},
        {"below, no hard limit", {64 * KiB, RLIM_INFINITY}, MiB},
        {"below, the hard limit above", {64 * KiB, 4 * MiB}, MiB},
        {"below, the hard limit the need", {64 * KiB, MiB}, MiB},
        {"below, the hard limit below", {64 * KiB, 512 * KiB}, std::nullopt},
    };
    for (const auto& row : cases)
        EXPECT_EQ(SoftLimitFor(row.limit, MiB), row.soft) << row.name;
}

TEST(ProcessLimits, CausesNameTheLimitAndItsValue)
{
    const struct {
        const char* name;
        std::string cause;
        const char* expected;
    } cases[] = {
        {"descriptors", TooFewDescriptors(4), "too few file descriptors (4 allowed, 32 needed, ulimit -n)"},
        {"address space", TooLittleAddressSpace(96 * MiB),
         "too little memory (96 MiB of address space allowed, 128 MiB needed, ulimit -v)"},
        {"memory", TooLittleMemory(200 * MiB), "too little memory (200 MiB of address space allowed, ulimit -v)"},
        {"memory, no limit", TooLittleMemory(RLIM_INFINITY), "too little memory"},
        {"thread, processes", NoThread(false, 2, RLIM_INFINITY),
         "no thread can be started: too many processes (2 allowed to the user, ulimit -u)"},
        {"thread, memory", NoThread(true, 2, 84 * MiB),
         "no thread can be started: too little memory (84 MiB of address space allowed, ulimit -v)"},
        {"thread, no limit", NoThread(false, RLIM_INFINITY, RLIM_INFINITY),
         "no thread can be started: the system allows no more processes"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(row.cause, row.expected) << row.name;
}

rlim_t Soft(int resource)
{
    rlimit limit{};
    ::getrlimit(resource, &limit);
    return limit.rlim_cur;
}

void SetLimit(int resource, rlim_t soft, rlim_t hard)
{
    const rlimit limit{soft, hard};
    ASSERT_EQ(::setrlimit(resource, &limit), 0) << std::strerror(errno);
}

// Each case in a child of its own, whose limits it may lower for good.
TEST(ProcessLimitsDeathTest, LowSoftLimitsAreRaised)
{
    EXPECT_EXIT(
        {
            SetLimit(RLIMIT_STACK, 64 * KiB, RLIM_INFINITY);
            SetLimit(RLIMIT_NOFILE, 8, 64);
            SetLimit(RLIMIT_AS, 96 * MiB, RLIM_INFINITY);
            SettleProcessLimits();
            std::_Exit(Soft(RLIMIT_STACK) == StackNeed && Soft(RLIMIT_NOFILE) == DescriptorNeed &&
                               Soft(RLIMIT_AS) == AddressSpaceNeed
                           ? 0
                           : 2);
        },
        testing::ExitedWithCode(0), "");
}

TEST(ProcessLimitsDeathTest, HardLimitsBelowTheNeedEndTheStart)
{
    const struct {
        const char* name;
        int resource;
        rlim_t limit;
        const char* line;
    } cases[] = {
        {"descriptors", RLIMIT_NOFILE, 8,
         "^Rechnomat: cannot start: too few file descriptors \\(8 allowed, 32 needed, ulimit -n\\)\\.\n$"},
        {"address space", RLIMIT_AS, 96 * MiB,
         "^Rechnomat: cannot start: too little memory \\(96 MiB of address space allowed, 128 MiB needed, ulimit "
         "-v\\)\\.\n$"},
    };
    for (const auto& row : cases) {
        EXPECT_EXIT(
            {
                SetLimit(row.resource, row.limit, row.limit);
                SettleProcessLimits();
                std::_Exit(0);
            },
            testing::ExitedWithCode(1), row.line)
            << row.name;
    }
}

// Uses about 512 KiB of stack, more than the hard limit below allows the
// main thread.
[[gnu::noinline]] int Deep(int levels)
{
    volatile char page[4096];
    std::memset(const_cast<char*>(page), levels, sizeof page);
    return levels == 0 ? page[0] : Deep(levels - 1) + page[levels % sizeof page] - levels;
}

TEST(ProcessLimitsDeathTest, WorkHasItsStackWhereTheHardLimitIsBelow)
{
    EXPECT_EXIT(
        {
            SetLimit(RLIMIT_STACK, 256 * KiB, 256 * KiB);
            SettleProcessLimits();
            std::_Exit(RunWithStackRoom([] { return Deep(128) + 7; }));
        },
        testing::ExitedWithCode(7), "");
}

// The process's own address space, as the kernel counts it for its limit.
rlim_t AddressSpace()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmSize:"))
            return std::strtoull(line.c_str() + 7, nullptr, 10) * KiB;
    }
    return 0;
}

TEST(ProcessLimitsDeathTest, MemoryIsShortWithoutRoomForAThreadsStack)
{
    EXPECT_FALSE(MemoryShort());
    EXPECT_EXIT(
        {
            SetLimit(RLIMIT_AS, AddressSpace() + MiB, RLIM_INFINITY);
            std::_Exit(MemoryShort() ? 3 : 0);
        },
        testing::ExitedWithCode(3), "");
}

}  // namespace
}  // namespace rechnomat::platform
