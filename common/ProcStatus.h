// What /proc tells of the processes on this machine: which there are, and
// for each its name, its parent and the real user it runs as. A zombie is
// still there until it has been reaped.
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

struct ProcessStatus {
    pid_t pid = 0;
    std::string name;
    pid_t parent = 0;
    // The real user id.
    uid_t uid = 0;
};

// Empty when the process has gone, or its status cannot be read.
std::optional<ProcessStatus> processStatus(pid_t pid);

// Every process whose status could be read, in the order /proc lists them.
std::vector<ProcessStatus> listProcesses();
