// The processor time a process has spent, as the kernel counts it: the sum
// over its threads, user and system, whatever else the machine was doing.
#pragma once

#include <chrono>
#include <optional>
#include <sys/types.h>

// Empty once the process has gone (or its clock cannot be read).
std::optional<std::chrono::nanoseconds> processorTimeOf(pid_t pid);
