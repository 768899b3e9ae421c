#include "WalledChildren.h"

#include "FileDescriptor.h"
#include "Fork.h"
#include "Isolation.h"
#include "PipeReader.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sched.h>
#include <seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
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

struct Worker {
    std::size_t index = 0;
    // Killed and reaped with the worker, when it still runs.
    Child child;
    FileDescriptor report;
    PipeText sent;
    // What of `sent` had arrived when the deadline was last moved.
    std::size_t heard = 0;
    Clock::time_point deadline;
};

std::string describeStatus(const std::string& who, const ChildStatus& status) {
    if (status.signalNumber() != 0) {
        return who + " was killed by signal " + std::to_string(status.signalNumber());
    }
    return who + " ended with exit status " + std::to_string(status.exitCode());
}

// Runs the children from this one thread: a child forked while another
// thread holds the allocator's lock would wait for it for ever.
class Children {
  public:
    Children(const std::function<std::string(std::size_t)>& childWork, const std::string& childName,
             std::vector<WalledEnd>& results)
        : work(childWork), who(childName), ends(results) {}

    void start(std::size_t index) {
        Pipe pipe = makePipe();
        std::fflush(nullptr);
        Started started = forkChild([&] { workInChild(work, index, pipe.writeEnd.get()); });
        if (started.error != 0) {
            throw std::system_error(started.error, std::generic_category(), "fork");
        }
        Worker worker;
        worker.index = index;
        worker.child = std::move(started.child);
        worker.report = std::move(pipe.readEnd);
        worker.deadline = Clock::now() + silence;
        running.push_back(std::move(worker));
    }

    bool busy() const { return !running.empty(); }
    std::size_t count() const { return running.size(); }

    // Reads what the children sent until one of them ends or falls silent.
    void collect() {
        PipeReader pipes;
        Clock::time_point soonest = Clock::time_point::max();
        for (auto& worker : running) {
            pipes.add(worker.report.get(), worker.sent);
            soonest = std::min(soonest, worker.deadline);
        }
        pipes.readReady(soonest);
        for (std::size_t i = running.size(); i-- > 0;) {
            Worker& worker = running[i];
            if (worker.sent.received() != worker.heard) {
                worker.heard = worker.sent.received();
                worker.deadline = Clock::now() + silence;
            }
            if (!worker.sent.open) {
                finish(worker);
            } else if (Clock::now() >= worker.deadline) {
                worker.child.kill();
                worker.child.wait();
                ends[worker.index].problem = who + " stopped answering";
            } else {
                continue;
            }
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

  private:
    // The child has closed its end: how it ended decides what it sent.
    void finish(Worker& worker) {
        ChildStatus status = worker.child.wait();
        bool clean = status.exitCode() == 0;
        ends[worker.index] = clean ? WalledEnd{std::move(worker.sent.kept), ""}
                                   : WalledEnd{"", describeStatus(who, status)};
    }

    const std::function<std::string(std::size_t)>& work;
    const std::string& who;
    std::vector<WalledEnd>& ends;
    std::vector<Worker> running;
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
