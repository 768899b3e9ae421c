#include "Sandbox.h"

#include "FileDescriptor.h"
#include "SystemCallFilter.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The child's steps, in order; one that fails is reported by its number.
enum Step : int {
    UserMaps,
    Descriptors,
    ResourceLimits,
    Root,
    Ids,
    NoNewPrivileges,
    Filter,
    Start
};

const char* const stepNames[] = {"mapping the user into its namespace",
                                 "handing over the descriptors",
                                 "setting the resource limits",
                                 "entering the jail folder",
                                 "giving up root",
                                 "forbidding new privileges",
                                 "loading the system-call filter",
                                 "starting the program"};

// Everything the child needs, prepared by the parent: between clone and
// exec the child only makes system calls.
struct ChildPlan {
    // Null for a trial that starts nothing.
    const char* program = nullptr;
    const char* jail = "/";
    std::array<int, 4> descriptors{};
    int errorReport = -1;
    Limits limits;
    Identity identity;
    // Not root: the namespaces hang off a user namespace of the grader's own.
    bool ownUserNamespace = false;
    std::string uidMap;
    std::string gidMap;
    const sock_fprog* filter = nullptr;
};

// The report travels on a close-on-exec pipe: an exec that works closes it
// unwritten.
[[noreturn]] void fail(int errorReport, Step step) {
    int report[2] = {step, errno};
    ssize_t ignored = write(errorReport, report, sizeof report);
    static_cast<void>(ignored);
    _exit(127);
}

bool writeProcessFile(const char* path, const std::string& text) {
    int fd = open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    ssize_t written = write(fd, text.data(), text.size());
    close(fd);
    return written == static_cast<ssize_t>(text.size());
}

bool mapUser(const ChildPlan& plan) {
    return writeProcessFile("/proc/self/setgroups", "deny") &&
           writeProcessFile("/proc/self/uid_map", plan.uidMap) &&
           writeProcessFile("/proc/self/gid_map", plan.gidMap);
}

// Puts the given descriptors at 0 to 3 and the error report at 4, closing
// everything else. Copies go above 4 first, so that no move overwrites a
// descriptor still to be moved.
bool handOverDescriptors(const ChildPlan& plan) {
    int copies[5];
    for (std::size_t i = 0; i < 4; ++i) copies[i] = fcntl(plan.descriptors[i], F_DUPFD, 5);
    copies[4] = fcntl(plan.errorReport, F_DUPFD, 5);
    for (int i = 0; i < 5; ++i) {
        if (copies[i] < 0 || dup2(copies[i], i) < 0) return false;
    }
    if (fcntl(4, F_SETFD, FD_CLOEXEC) != 0) return false;
    return close_range(5, ~0U, 0) == 0;
}

int runChild(void* argument) {
    // A reference, not a copy: copying would allocate.
    const ChildPlan& plan = *static_cast<const ChildPlan*>(argument);
    if (plan.ownUserNamespace && !mapUser(plan)) fail(plan.errorReport, UserMaps);
    restoreSignals();
    if (!handOverDescriptors(plan)) fail(plan.errorReport, Descriptors);
    const int report = 4;
    if (!applyLimits(plan.limits)) fail(report, ResourceLimits);
    if (chroot(plan.jail) != 0 || chdir("/") != 0) fail(report, Root);
    if (!becomeIdentity(plan.identity)) fail(report, Ids);
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) fail(report, NoNewPrivileges);
    if (syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, plan.filter) != 0) fail(report, Filter);
    if (plan.program == nullptr) _exit(0);
    char* const argv[] = {const_cast<char*>(plan.program), nullptr};
    char* const envp[] = {nullptr};
    execWhenNotBusy(plan.program, argv, envp);
    fail(report, Start);
}

std::string idMap(unsigned id) { return std::to_string(id) + " " + std::to_string(id) + " 1\n"; }

ChildPlan planFor(const Identity& identity, const Limits& limits) {
    ChildPlan plan;
    plan.identity = identity;
    plan.limits = limits;
    plan.ownUserNamespace = geteuid() != 0;
    plan.uidMap = idMap(geteuid());
    plan.gidMap = idMap(getegid());
    plan.filter = SystemCallFilter::instance().program();
    return plan;
}

struct Started {
    pid_t pid = -1;
    // Empty when every step worked.
    std::string problem;
};

Started startChild(ChildPlan& plan) {
    Pipe report = makePipe();
    plan.errorReport = report.writeEnd.get();
    // The child runs on a stack of its own in its copy of this process.
    std::vector<char> stack(std::size_t{256} << 10);
    int flags = CLONE_NEWPID | CLONE_NEWNET | CLONE_NEWIPC | SIGCHLD;
    if (plan.ownUserNamespace) flags |= CLONE_NEWUSER;
    Started started;
    started.pid = clone(runChild, stack.data() + stack.size(), flags, &plan);
    if (started.pid < 0) {
        started.problem = std::string("making new user, PID, network and IPC namespaces: ") +
                          std::strerror(errno);
        return started;
    }
    report.writeEnd.reset();
    int failure[2] = {0, 0};
    ssize_t got;
    do {
        got = read(report.readEnd.get(), failure, sizeof failure);
    } while (got < 0 && errno == EINTR);
    if (got == static_cast<ssize_t>(sizeof failure) && failure[0] >= 0 && failure[0] <= Start) {
        waitForEnd(started.pid);
        started.pid = -1;
        started.problem = std::string(stepNames[failure[0]]) + ": " + std::strerror(failure[1]);
    }
    return started;
}

}  // namespace

pid_t startSandboxed(const SandboxedProgram& sandboxed, const std::array<int, 4>& descriptors) {
    ChildPlan plan = planFor(sandboxed.identity, sandboxed.limits);
    plan.program = sandboxed.program.c_str();
    plan.jail = sandboxed.jail.c_str();
    plan.descriptors = descriptors;
    Started started = startChild(plan);
    if (!started.problem.empty()) {
        throw std::runtime_error("cannot sandbox the examinee's code: " + started.problem);
    }
    return started.pid;
}

std::string sandboxProblem(const Identity& identity) {
    FileDescriptor nothing(open("/dev/null", O_RDWR | O_CLOEXEC));
    if (nothing.get() < 0) return "cannot open /dev/null";
    ChildPlan plan = planFor(identity, Limits{});
    plan.descriptors = {nothing.get(), nothing.get(), nothing.get(), nothing.get()};
    Started started = startChild(plan);
    if (!started.problem.empty()) return started.problem;
    int status = waitForEnd(started.pid);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the trial child did not end well";
    return "";
}

int waitForEnd(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}
