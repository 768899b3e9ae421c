/*
 * Collects process facts from the text under /proc. listProcesses walks the numeric folder names
 * and passes each pid to processStatus, which scans that process's status line by line. A process
 * may end between the listing and the read; it is then left out.
 */
#include "ProcStatus.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// The number after "Field:\t" on a line that starts so.
bool numberAfter(const std::string& line, const char* field, unsigned long& value) {
    std::string prefix = std::string(field) + ":\t";
    if (line.rfind(prefix, 0) != 0) return false;
    // strtoul stops at the first character that is no digit, so of the several tab-separated ids
    // on the Uid line only the first, the real one, is taken.
    value = std::strtoul(line.c_str() + prefix.size(), nullptr, 10);
    return true;
}

}  // namespace

std::optional<ProcessStatus> processStatus(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/status");
    ProcessStatus status;
    status.pid = pid;
    std::string line;
    unsigned long value = 0;
    // Name and PPid come before Uid, the last field read.
    while (std::getline(file, line)) {
        if (line.rfind("Name:\t", 0) == 0) status.name = line.substr(6);
        if (numberAfter(line, "PPid", value)) status.parent = static_cast<pid_t>(value);
        if (numberAfter(line, "Uid", value)) {
            status.uid = static_cast<uid_t>(value);
            return status;
        }
    }
    return std::nullopt;
}

std::vector<ProcessStatus> listProcesses() {
    std::vector<ProcessStatus> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        std::string name = entry.path().filename().string();
        // Only names made of digits alone are processes; entries such as "self" or "meminfo" are
        // skipped.
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        auto pid = static_cast<pid_t>(std::strtol(name.c_str(), nullptr, 10));
        if (std::optional<ProcessStatus> status = processStatus(pid)) found.push_back(*status);
    }
    return found;
}
