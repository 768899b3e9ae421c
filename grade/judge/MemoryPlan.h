// How the memory of the machine is shared among the submissions graded at
// once: how many may be, and how much address space each process of a
// compiler and each host may take, so that all of them together stay within
// the memory however every one of them behaves.
#pragma once

#include <cstdint>

struct MemoryPlan {
    int slots = 1;
    std::uint64_t compilerBytes = 0;
    std::uint64_t hostBytes = 0;
};

// For `jobs` submissions wanted at once with `memoryBytes` of memory.
MemoryPlan planMemory(std::uint64_t memoryBytes, int jobs);

// The memory of the machine, or the limit of the grader's control group when
// that is lower.
std::uint64_t availableMemory();
