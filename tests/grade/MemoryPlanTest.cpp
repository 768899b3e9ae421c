// Sharing the machine's memory among the submissions graded at once.
#include "MemoryPlan.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The left operand is 64 bits wide before the shift, so 256 * gibibyte in the table below is also
// computed in 64 bits.
constexpr std::uint64_t mebibyte = std::uint64_t{1} << 20;
constexpr std::uint64_t gibibyte = std::uint64_t{1} << 30;

TEST(MemoryPlanTest, AllSlotsTogetherStayWithinTheMemory) {
    struct Case {
        std::string description;
        std::uint64_t memory;
        int jobs;
        int slots;
        // In whole MiB.
        std::uint64_t compiler;
        std::uint64_t host;
    };
    // With 8 GiB the share is three quarters, 6144 MiB. A slot of two 582 MiB compilers and 64 MiB
    // takes 1228 MiB, so five slots need 6140 and a sixth would not fit, whatever the 64 jobs ask.
    const std::vector<Case> cases = {
        {"a large machine keeps the plain limits", 256 * gibibyte, 8, 8, 4096, 1024},
        {"a machine of 24 GiB and its 15 cores", 24 * gibibyte, 15, 15, 582, 1024},
        {"more jobs than the memory holds", 8 * gibibyte, 64, 5, 582, 1024},
        {"one slot on a small machine", gibibyte, 4, 1, 352, 768},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        MemoryPlan plan = planMemory(current.memory, current.jobs);
        EXPECT_EQ(plan.slots, current.slots);
        // Division drops the part below a whole MiB, so the table need not hold exact bytes.
        EXPECT_EQ(plan.compilerBytes / mebibyte, current.compiler);
        EXPECT_EQ(plan.hostBytes / mebibyte, current.host);
        auto slots = static_cast<std::uint64_t>(plan.slots);
        // Two compiler processes and a private /tmp, or one host, in every slot.
        EXPECT_LE(slots * (2 * plan.compilerBytes + 64 * mebibyte), current.memory / 4 * 3);
        EXPECT_LE(slots * plan.hostBytes, current.memory / 4 * 3);
    }
}

// The figure depends on the machine running the test, so only a lower bound can be checked.
TEST(MemoryPlanTest, TheMemoryIsThereToShare) { EXPECT_GT(availableMemory(), 64 * mebibyte); }

}  // namespace
