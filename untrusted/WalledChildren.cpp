#include "WalledChildren.h"

#include "FileDescriptor.h"
#include "Isolation.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sched.h>
#include <seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace {

// The work of one child takes well under a second; one silent for this long
// is stuck.
constexpr std::chrono::seconds silence{30};
constexpr rlim_t cpuSeconds = 30;

// What a walled child needs: memory, its threads (libclang parses on one of
// its own), signals, clocks, writing to the parent and ending.
const int allowedCalls[] = {SCMP_SYS(brk),
                            SCMP_SYS(mmap),
                            SCMP_SYS(munmap),
                            SCMP_SYS(mprotect),
                            SCMP_SYS(mremap),
                            SCMP_SYS(madvise),
                            SCMP_SYS(futex),
                            SCMP_SYS(set_robust_list),
                            SCMP_SYS(rseq),
                            SCMP_SYS(gettid),
                            SCMP_SYS(getpid),
                            SCMP_SYS(sched_yield),
                            SCMP_SYS(sched_getaffinity),
                            SCMP_SYS(prlimit64),
                            SCMP_SYS(getrlimit),
                            SCMP_SYS(rt_sigaction),
                            SCMP_SYS(rt_sigprocmask),
                            SCMP_SYS(rt_sigreturn),
                            SCMP_SYS(sigaltstack),
                            SCMP_SYS(clock_gettime),
                            SCMP_SYS(clock_getres),
                            SCMP_SYS(gettimeofday),
                            SCMP_SYS(getrandom),
                            SCMP_SYS(read),
                            SCMP_SYS(write),
                            SCMP_SYS(close),
                            SCMP_SYS(exit),
                            SCMP_SYS(exit_group)};

// Every look at the file system finds nothing, as in an empty folder: the
// compiler driver's probes and an #include alike.
const int fileCalls[] = {
    SCMP_SYS(open),       SCMP_SYS(openat),    SCMP_SYS(openat2),    SCMP_SYS(creat),
    SCMP_SYS(stat),       SCMP_SYS(lstat),     SCMP_SYS(newfstatat), SCMP_SYS(statx),
    SCMP_SYS(access),     SCMP_SYS(faccessat), SCMP_SYS(faccessat2), SCMP_SYS(readlink),
    SCMP_SYS(readlinkat), SCMP_SYS(getcwd),    SCMP_SYS(chdir),      SCMP_SYS(getdents64)};

struct ContextRelease {
    void operator()(scmp_filter_ctx context) const { seccomp_release(context); }
};

// Raises the walls in the child itself; false when one cannot be raised, and
// then the child does nothing.
bool raiseWalls(int keptDescriptor) {
    // Only the pipe to the parent and the quiet standard streams stay open.
    if (keptDescriptor > 3 &&
        syscall(SYS_close_range, 3u, static_cast<unsigned>(keptDescriptor - 1), 0u) != 0) {
        return false;
    }
    if (syscall(SYS_close_range, static_cast<unsigned>(keptDescriptor + 1), ~0u, 0u) != 0) {
        return false;
    }
    rlimit cpu{cpuSeconds, cpuSeconds + 1};
    if (setrlimit(RLIMIT_CPU, &cpu) != 0) return false;
    std::unique_ptr<void, ContextRelease> context(seccomp_init(SCMP_ACT_ERRNO(EPERM)));
    if (!context) return false;
    for (int call : allowedCalls) {
        if (seccomp_rule_add(context.get(), SCMP_ACT_ALLOW, call, 0) < 0) return false;
    }
    for (int call : fileCalls) {
        if (seccomp_rule_add(context.get(), SCMP_ACT_ERRNO(ENOENT), call, 0) < 0) return false;
    }
    // Threads, but no other process: clone3's flags are out of a filter's
    // reach, so the C library is told it is missing and falls back on clone.
    if (seccomp_rule_add(context.get(), SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(clone3), 0) < 0 ||
        seccomp_rule_add(context.get(), SCMP_ACT_ALLOW, SCMP_SYS(clone), 1,
                         SCMP_A0(SCMP_CMP_MASKED_EQ, CLONE_THREAD, CLONE_THREAD)) < 0) {
        return false;
    }
    // seccomp_load sets no_new_privs first.
    return seccomp_load(context.get()) == 0;
}

// The child's whole life: its output quiet, its walls up, the work done and
// sent; it never returns into the parent's code.
[[noreturn]] void workInChild(const std::function<std::string(std::size_t)>& work,
                              std::size_t index, int reportFd) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) {
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        close(quiet);
    }
    if (!raiseWalls(reportFd)) _exit(2);
    try {
        ReportPipe(reportFd).send(work(index));
    } catch (...) {
        _exit(3);
    }
    _exit(0);
}

using Clock = std::chrono::steady_clock;

struct Child {
    std::size_t index = 0;
    pid_t pid = -1;
    FileDescriptor report;
    std::string sent;
    Clock::time_point deadline;
};

std::string describeStatus(const std::string& who, int status) {
    if (WIFSIGNALED(status)) {
        return who + " was killed by signal " + std::to_string(WTERMSIG(status));
    }
    return who + " ended with exit status " + std::to_string(WEXITSTATUS(status));
}

int waitFor(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// Runs the children from this one thread: a child forked while another
// thread holds the allocator's lock would wait for it for ever.
class Children {
  public:
    Children(const std::function<std::string(std::size_t)>& childWork, const std::string& childName,
             std::vector<WalledEnd>& results)
        : work(childWork), who(childName), ends(results) {}
    ~Children() {
        for (auto& child : running) {
            kill(child.pid, SIGKILL);
            waitFor(child.pid);
        }
    }
    Children(const Children&) = delete;
    Children& operator=(const Children&) = delete;

    void start(std::size_t index) {
        Pipe pipe = makePipe();
        std::fflush(nullptr);
        pid_t pid = fork();
        if (pid < 0) throw std::system_error(errno, std::generic_category(), "fork");
        if (pid == 0) workInChild(work, index, pipe.writeEnd.get());
        running.push_back({index, pid, std::move(pipe.readEnd), "", Clock::now() + silence});
    }

    bool busy() const { return !running.empty(); }
    std::size_t count() const { return running.size(); }

    // Reads what the children sent until one of them ends or falls silent.
    void collect() {
        std::vector<pollfd> ready;
        Clock::time_point soonest = Clock::time_point::max();
        for (const auto& child : running) {
            ready.push_back({child.report.get(), POLLIN, 0});
            soonest = std::min(soonest, child.deadline);
        }
        auto left = std::chrono::ceil<std::chrono::milliseconds>(soonest - Clock::now());
        int count =
            poll(ready.data(), ready.size(), static_cast<int>(std::max<long>(0, left.count())));
        if (count < 0 && errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "poll");
        for (std::size_t i = running.size(); i-- > 0;) {
            Child& child = running[i];
            bool ended = false;
            if (count > 0 && ready[i].revents != 0) ended = readFrom(child);
            if (!ended && Clock::now() >= child.deadline) {
                kill(child.pid, SIGKILL);
                waitFor(child.pid);
                ends[child.index].problem = who + " stopped answering";
                running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (ended) running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

  private:
    // True when the child has closed its end and has been waited for.
    bool readFrom(Child& child) {
        char buffer[65536];
        ssize_t got = read(child.report.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) return false;
        if (got > 0) {
            child.sent.append(buffer, static_cast<std::size_t>(got));
            child.deadline = Clock::now() + silence;
            return false;
        }
        int status = waitFor(child.pid);
        bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        ends[child.index] = clean ? WalledEnd{std::move(child.sent), ""}
                                  : WalledEnd{"", describeStatus(who, status)};
        return true;
    }

    const std::function<std::string(std::size_t)>& work;
    const std::string& who;
    std::vector<WalledEnd>& ends;
    std::vector<Child> running;
};

}  // namespace

std::vector<WalledEnd> runWalledChildren(std::size_t count, unsigned parallel,
                                         const std::function<std::string(std::size_t)>& work,
                                         const std::string& who) {
    std::vector<WalledEnd> ends(count);
    Children children(work, who, ends);
    std::size_t next = 0;
    while (next < count || children.busy()) {
        while (next < count && children.count() < std::max(1u, parallel)) {
            children.start(next++);
        }
        if (children.busy()) children.collect();
    }
    return ends;
}
