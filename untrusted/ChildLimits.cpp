#include "ChildLimits.h"

#include "TestTimeLimit.h"

#include <csignal>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

bool limit(int resource, rlim_t value) {
    rlimit both{value, value};
    return setrlimit(resource, &both) == 0;
}

}  // namespace

void allowProcessorTime(Limits& limits, int seconds) {
    limits.processorSeconds = seconds;
    limits.cpuSeconds = static_cast<rlim_t>(seconds) + 1;
    limits.wallSeconds =
        static_cast<int>(wallClockBackstop(std::chrono::seconds(seconds)).count() / 1000);
}

bool applyLimits(const Limits& limits) {
    rlimit cpu{limits.cpuSeconds, limits.cpuSeconds + 1};
    bool limited = setrlimit(RLIMIT_CPU, &cpu) == 0 && limit(RLIMIT_AS, limits.addressSpace) &&
                   limit(RLIMIT_FSIZE, limits.fileSize) && limit(RLIMIT_CORE, 0);
    if (limited && limits.processes != 0) limited = limit(RLIMIT_NPROC, limits.processes);
    return limited;
}

// The raw system calls: the C library's wrappers would try to change the ids
// of every thread it remembers, and a child made by clone from a process with
// threads is one thread that remembers the others.
bool becomeIdentity(const Identity& identity) {
    if (!identity.switchUser) return true;
    return syscall(SYS_setgroups, 0, nullptr) == 0 &&
           syscall(SYS_setresgid, identity.gid, identity.gid, identity.gid) == 0 &&
           syscall(SYS_setresuid, identity.uid, identity.uid, identity.uid) == 0;
}

void restoreSignals() {
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    signal(SIGPIPE, SIG_DFL);
}

// After the change of ids, which clears the request; the parent's id shows
// whether it went before the request held.
bool dieWithParent(pid_t parent) {
    return prctl(PR_SET_PDEATHSIG, SIGKILL) == 0 && getppid() == parent;
}
