#include "ChildLimits.h"

#include <grp.h>
#include <unistd.h>

namespace {

bool limit(int resource, rlim_t value) {
    rlimit both{value, value};
    return setrlimit(resource, &both) == 0;
}

}  // namespace

bool applyLimits(const Limits& limits) {
    rlimit cpu{limits.cpuSeconds, limits.cpuSeconds + 1};
    bool limited = setrlimit(RLIMIT_CPU, &cpu) == 0 && limit(RLIMIT_AS, limits.addressSpace) &&
                   limit(RLIMIT_FSIZE, limits.fileSize) && limit(RLIMIT_CORE, 0);
    if (limited && limits.processes != 0) limited = limit(RLIMIT_NPROC, limits.processes);
    return limited;
}

bool becomeIdentity(const Identity& identity) {
    if (!identity.switchUser) return true;
    return setgroups(0, nullptr) == 0 && setgid(identity.gid) == 0 && setuid(identity.uid) == 0;
}
