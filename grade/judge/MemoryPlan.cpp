#include "MemoryPlan.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <sys/sysinfo.h>

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t mebibyte = std::uint64_t{1} << 20;
// The compiler proper and the assembler run at once, each up to its limit,
// beside a private /tmp; a host runs alone.
constexpr std::uint64_t compilersAtOnce = 2;
constexpr std::uint64_t temporaryBytes = 64 * mebibyte;
// A compiler process below this fails on plain sources (one of the kit's
// examinees needs some 190 MiB); above the other it only makes a memory bomb
// slower.
constexpr std::uint64_t leastCompilerBytes = 512 * mebibyte;
constexpr std::uint64_t mostCompilerBytes = 4096 * mebibyte;
constexpr std::uint64_t mostHostBytes = 1024 * mebibyte;

constexpr std::uint64_t unlimited = std::numeric_limits<std::uint64_t>::max();

// A limit file of a control group: a number of bytes, or "max".
std::uint64_t limitIn(const fs::path& file) {
    std::ifstream in(file);
    std::uint64_t bytes = 0;
    if (!(in >> bytes)) return unlimited;
    return bytes;
}

// The lowest memory limit on the way from the grader's control group to the
// root, in the unified hierarchy and in a separate memory one.
std::uint64_t groupLimit() {
    std::ifstream groups("/proc/self/cgroup");
    std::string line;
    std::uint64_t lowest = unlimited;
    while (std::getline(groups, line)) {
        std::size_t first = line.find(':');
        std::size_t second = line.find(':', first + 1);
        if (first == std::string::npos || second == std::string::npos) continue;
        std::string controllers = line.substr(first + 1, second - first - 1);
        fs::path root = "/sys/fs/cgroup";
        const char* file = "memory.max";
        if (!controllers.empty()) {
            if (("," + controllers + ",").find(",memory,") == std::string::npos) continue;
            root /= "memory";
            file = "memory.limit_in_bytes";
        }
        fs::path group = fs::path(line.substr(second + 1)).relative_path();
        for (;; group = group.parent_path()) {
            lowest = std::min(lowest, limitIn(root / group / file));
            if (group.empty()) break;
        }
    }
    return lowest;
}

}  // namespace

MemoryPlan planMemory(std::uint64_t memoryBytes, int jobs) {
    // A quarter stays for the judge itself and for everything else.
    std::uint64_t usable = memoryBytes / 4 * 3;
    std::uint64_t leastSlot = compilersAtOnce * leastCompilerBytes + temporaryBytes;
    MemoryPlan plan;
    plan.slots = static_cast<int>(
        std::clamp<std::uint64_t>(usable / leastSlot, 1, static_cast<std::uint64_t>(jobs)));
    std::uint64_t slot = usable / static_cast<std::uint64_t>(plan.slots);
    std::uint64_t forCompilers = slot > temporaryBytes ? slot - temporaryBytes : slot;
    plan.compilerBytes = std::min(mostCompilerBytes, forCompilers / compilersAtOnce);
    plan.hostBytes = std::min(mostHostBytes, slot);
    return plan;
}

std::uint64_t availableMemory() {
    struct sysinfo machine {};
    std::uint64_t total = unlimited;
    if (sysinfo(&machine) == 0) {
        total = static_cast<std::uint64_t>(machine.totalram) * machine.mem_unit;
    }
    return std::min(total, groupLimit());
}
