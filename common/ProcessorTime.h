// The processor time a process has spent, as the kernel counts it: the sum
// over its threads, user and system, whatever else the machine was doing.
#pragma once

#include <chrono>
#include <optional>
#include <sys/types.h>

// Empty once the process has gone (or its clock cannot be read).
std::optional<std::chrono::nanoseconds> processorTimeOf(pid_t pid);

// The time its main thread has spent ready to run but waiting for a
// processor that the machine gave to others, as the kernel's scheduler
// counts it; empty once it has gone or where the kernel does not count it.
std::optional<std::chrono::nanoseconds> processorWaitOf(pid_t pid);

// The same for the calling thread.
std::optional<std::chrono::nanoseconds> processorWaitOfThisThread();
