#include "Sandbox.h"

#include "ArgumentPointers.h"
#include "Fork.h"
#include "ProcStatus.h"
#include "RetryOnInterrupt.h"
#include "SystemCallFilter.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Where bubblewrap finds what it is handed: the program's descriptors 0 to 3,
// the system-call filter, and the pipe on which it reports the program's end.
constexpr int filterDescriptor = 4;
constexpr int statusDescriptor = 5;
constexpr std::size_t handedDescriptors = 6;
// The child's own report, until bubblewrap runs.
constexpr int childReport = static_cast<int>(handedDescriptors);

// The compiler's temporary files, at most.
constexpr const char* temporaryBytes = "67108864";

// The child's steps before bubblewrap runs; one that fails is reported by its
// number.
enum Step : int { Descriptors, ResourceLimits, Ids, Parent, Start };

const char* const stepNames[] = {"handing over the descriptors", "setting the resource limits",
                                 "giving up root", "tying its life to the grader's",
                                 "starting bubblewrap"};

// Everything the child needs, prepared by the parent: between fork and exec
// the child only makes system calls.
struct ChildPlan {
    const char* tool = nullptr;
    char* const* argv = nullptr;
    char* const* envp = nullptr;
    std::array<int, handedDescriptors> descriptors{};
    int report = -1;
    Limits limits;
    Identity identity;
    pid_t parent = 0;
};

[[noreturn]] void fail(int report, Step step) {
    int failure[2] = {step, errno};
    ssize_t ignored = write(report, failure, sizeof failure);
    static_cast<void>(ignored);
    _exit(127);
}

// Puts the descriptors at 0 to 5 and the report at 6, closing everything
// else. Copies go above 6 first, so that no move overwrites a descriptor
// still to be moved.
bool handOverDescriptors(const ChildPlan& plan) {
    const int above = childReport + 1;
    std::array<int, handedDescriptors> copies{};
    for (std::size_t i = 0; i < handedDescriptors; ++i) {
        copies[i] = plan.descriptors[i] < 0 ? -1 : fcntl(plan.descriptors[i], F_DUPFD, above);
        if (plan.descriptors[i] >= 0 && copies[i] < 0) return false;
    }
    int report = fcntl(plan.report, F_DUPFD_CLOEXEC, above);
    if (report < 0) return false;
    for (std::size_t i = 0; i < handedDescriptors; ++i) {
        auto target = static_cast<int>(i);
        if (copies[i] < 0) {
            close(target);
        } else if (dup2(copies[i], target) < 0) {
            return false;
        }
    }
    return dup3(report, childReport, O_CLOEXEC) == childReport && close_range(above, ~0U, 0) == 0;
}

[[noreturn]] void becomeBubblewrap(const ChildPlan& plan) {
    // Its own process group: a terminal's interrupt is for the grader alone,
    // which then ends every sandbox itself.
    setpgid(0, 0);
    restoreSignals();
    if (!handOverDescriptors(plan)) fail(plan.report, Descriptors);
    if (!applyLimits(plan.limits)) fail(childReport, ResourceLimits);
    if (!becomeIdentity(plan.identity)) fail(childReport, Ids);
    if (!dieWithParent(plan.parent)) fail(childReport, Parent);
    execve(plan.tool, plan.argv, plan.envp);
    fail(childReport, Start);
}

void append(std::vector<std::string>& to, std::initializer_list<std::string> items) {
    to.insert(to.end(), items);
}

// /usr, and what programs there reach through the top-level folders of /.
std::vector<std::string> toolchainArguments() {
    std::vector<std::string> arguments{"--ro-bind", "/usr", "/usr"};
    for (const char* name : {"/bin", "/sbin", "/lib", "/lib32", "/lib64", "/libx32"}) {
        std::error_code error;
        fs::file_status status = fs::symlink_status(name, error);
        if (fs::is_symlink(status)) {
            append(arguments, {"--symlink", fs::read_symlink(name).string(), name});
        } else if (fs::is_directory(status)) {
            append(arguments, {"--ro-bind", name, name});
        }
    }
    append(arguments, {"--ro-bind-try", "/etc/ld.so.cache", "/etc/ld.so.cache", "--dev-bind",
                       "/dev/null", "/dev/null", "--size", temporaryBytes, "--tmpfs", "/tmp"});
    return arguments;
}

const std::string& bubblewrap() {
    static const std::string path = programOnPath("bwrap");
    return path;
}

// bubblewrap's arguments: the walls, the view, and the program.
std::vector<std::string> wallArguments(const SandboxedProgram& program) {
    std::vector<std::string> arguments{bubblewrap(),
                                       "--unshare-all",
                                       "--unshare-user",
                                       "--die-with-parent",
                                       "--new-session",
                                       "--cap-drop",
                                       "ALL",
                                       "--json-status-fd",
                                       std::to_string(statusDescriptor)};
    if (program.hostFilter) {
        append(arguments, {"--as-pid-1", "--seccomp", std::to_string(filterDescriptor)});
    }
    if (program.toolchain) {
        static const std::vector<std::string> toolchain = toolchainArguments();
        arguments.insert(arguments.end(), toolchain.begin(), toolchain.end());
    }
    for (const auto& mount : program.mounts) {
        append(arguments, {mount.writable ? "--bind" : "--ro-bind", mount.outside, mount.inside});
    }
    append(arguments, {"--chdir", program.workingDirectory, "--"});
    arguments.insert(arguments.end(), program.argv.begin(), program.argv.end());
    return arguments;
}

// bubblewrap leads a process group of its own, which holds its process
// inside the walls until that one starts the program: killed as a group, a
// bubblewrap stopped at its start takes that process along, which its own
// parent-death signal may not yet do. The leader alone while the group is not
// yet made.
void killBubblewrap(pid_t pid) {
    ::kill(-pid, SIGKILL);
    ::kill(pid, SIGKILL);
}

// The sandboxes now running, so that a grader being stopped can end them all.
class Running {
  public:
    static Running& instance() {
        static Running running;
        return running;
    }
    void refuseWhenEnding() {
        std::lock_guard<std::mutex> lock(mutex);
        if (ending) throw std::runtime_error("the grader is stopping");
    }
    // One started while everything was being ended is ended at once.
    void add(pid_t pid) {
        std::lock_guard<std::mutex> lock(mutex);
        pids.insert(pid);
        if (ending) killBubblewrap(pid);
    }
    // Before the process is waited for, so that its id cannot be taken again
    // by another process while it is listed.
    void remove(pid_t pid) {
        std::lock_guard<std::mutex> lock(mutex);
        pids.erase(pid);
    }
    bool holds(pid_t pid) {
        std::lock_guard<std::mutex> lock(mutex);
        return pids.count(pid) != 0;
    }
    void endAll() {
        std::lock_guard<std::mutex> lock(mutex);
        ending = true;
        for (pid_t pid : pids) killBubblewrap(pid);
    }

  private:
    std::mutex mutex;
    std::set<pid_t> pids;
    bool ending = false;
};

// bubblewrap may end before the first process inside the walls has been
// reaped; that process then comes to the grader, which reaps it, instead of
// to whatever reaps orphans on the machine, and may take its time.
void adoptOrphans() {
    static const bool adopting = prctl(PR_SET_CHILD_SUBREAPER, 1) == 0;
    if (!adopting) throw std::runtime_error("prctl(PR_SET_CHILD_SUBREAPER) failed");
}

// How long bubblewrap may take to raise the walls and start the program
// before the grader gives up on it: its own time, never the examinee's, and
// room for a machine that is very busy.
constexpr std::chrono::seconds statusWait{60};

// bubblewrap's status: one JSON object a line, {"child-pid": N, ...} once the
// program has started and {"exit-code": N} once it has ended. Only whole
// lines count; one that is no object is passed over.
std::vector<nlohmann::json> statusObjects(const std::string& text) {
    std::vector<nlohmann::json> objects;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         start = end + 1, end = text.find('\n', start)) {
        nlohmann::json object =
            nlohmann::json::parse(text.substr(start, end - start), nullptr, false);
        if (object.is_object()) objects.push_back(std::move(object));
    }
    return objects;
}

// The process id of the program's first process; 0 when the status names none.
pid_t childPid(const std::string& text) {
    for (const auto& object : statusObjects(text)) {
        auto found = object.find("child-pid");
        if (found != object.end() && found->is_number_integer()) return found->get<pid_t>();
    }
    return 0;
}

bool reportsExit(const std::string& text) {
    for (const auto& object : statusObjects(text)) {
        if (object.contains("exit-code")) return true;
    }
    return false;
}

}  // namespace

SandboxedProcess::SandboxedProcess(const SandboxedProgram& program,
                                   const std::array<int, 4>& descriptors) {
    if (geteuid() == 0 && !program.identity.switchUser) {
        throw std::logic_error("a sandboxed program never runs as root");
    }
    Running::instance().refuseWhenEnding();
    adoptOrphans();
    std::vector<std::string> arguments = wallArguments(program);
    std::vector<std::string> environment = program.environment;
    std::vector<char*> argumentPointers = pointersTo(arguments);
    std::vector<char*> environmentPointers = pointersTo(environment);
    FileDescriptor filter;
    if (program.hostFilter) filter = SystemCallFilter::instance().file();
    Pipe statusPipe = makePipe();
    if (fcntl(statusPipe.readEnd.get(), F_SETFL, O_NONBLOCK) != 0) {
        throw std::runtime_error("fcntl failed");
    }
    Pipe report = makePipe();

    ChildPlan plan;
    plan.tool = arguments.front().c_str();
    plan.argv = argumentPointers.data();
    plan.envp = environmentPointers.data();
    plan.descriptors = {descriptors[0], descriptors[1], descriptors[2],
                        descriptors[3], filter.get(),   statusPipe.writeEnd.get()};
    plan.report = report.writeEnd.get();
    plan.limits = program.limits;
    plan.identity = program.identity;
    plan.parent = getpid();

    // Compiled here, without the sanitizers, as the child's steps are.
    Started started = forkChild([&] { becomeBubblewrap(plan); });
    if (started.error != 0) throw std::runtime_error("fork failed");
    bubblewrap = std::move(started.child);
    Running::instance().add(bubblewrap.pid());
    report.writeEnd.reset();
    statusPipe.writeEnd.reset();
    status = std::move(statusPipe.readEnd);

    // The report closes unwritten once bubblewrap runs.
    int failure[2] = {0, 0};
    ssize_t got =
        retryOnInterrupt([&] { return read(report.readEnd.get(), failure, sizeof failure); });
    if (got == static_cast<ssize_t>(sizeof failure) && failure[0] >= 0 && failure[0] <= Start) {
        Running::instance().remove(bubblewrap.pid());
        bubblewrap.wait();
        throw std::runtime_error(std::string("cannot sandbox: ") + stepNames[failure[0]] + ": " +
                                 std::strerror(failure[1]));
    }
    // Readable once bubblewrap has ended.
    if (bubblewrap.endDescriptor() < 0) {
        Running::instance().remove(bubblewrap.pid());
        throw std::runtime_error("pidfd_open failed");
    }
    readStatusLine();
}

// bubblewrap names the program's first process at once: held by its id
// while bubblewrap, its parent, lives, so that kill() reaches that process
// and no other that took the id later.
void SandboxedProcess::readStatusLine() {
    auto deadline = std::chrono::steady_clock::now() + statusWait;
    PipeReader pipe({{status.get(), &statusText}});
    while (statusText.kept.find('\n') == std::string::npos) {
        // Ended without a word: the walls could not be raised, as wait() tells.
        if (!statusText.open) return;
        if (!pipe.readReady(deadline))
            giveUp("did not say within " + std::to_string(statusWait.count()) +
                   " s that it had started the program");
    }
    pid_t first = childPid(statusText.kept);
    if (first <= 0)
        giveUp("named no program in its status: " +
               statusText.kept.substr(0, statusText.kept.find('\n')));
    firstProcess = openPidfd(first);
    std::optional<ProcessStatus> process = processStatus(first);
    bool bubblewrapsChild = process && process->parent == bubblewrap.pid();
    if (firstProcess.get() >= 0 && !bubblewrapsChild) firstProcess.reset();
    // Gone already, and its id perhaps another's: nothing to charge.
    if (firstProcess.get() >= 0) firstPid = first;
}

void SandboxedProcess::giveUp(const std::string& what) {
    Running::instance().remove(bubblewrap.pid());
    killBubblewrap(bubblewrap.pid());
    bubblewrap.wait();
    throw std::runtime_error("bubblewrap " + what);
}

SandboxedProcess::~SandboxedProcess() {
    if (!bubblewrap.active()) return;
    kill();
    wait();
}

// The program's first process, when known: bubblewrap then reaps it and ends,
// so that nothing of the program outlives the wait. (bubblewrap's own end
// would take the program along only a moment later.)
void SandboxedProcess::kill() const {
    if (!bubblewrap.active()) return;
    if (firstProcess.get() >= 0 &&
        syscall(SYS_pidfd_send_signal, firstProcess.get(), SIGKILL, nullptr, 0) == 0) {
        return;
    }
    killBubblewrap(bubblewrap.pid());
}

SandboxEnd SandboxedProcess::wait() {
    Running::instance().remove(bubblewrap.pid());
    ChildStatus exit = bubblewrap.wait();
    SandboxEnd end;
    // bubblewrap reports the program's exit once it has started it, as the
    // shell does: n for exit status n, 128 + n for signal n.
    PipeReader({{status.get(), &statusText}}).readAvailable();
    end.ran = reportsExit(statusText.kept);
    // Adopted by the grader when bubblewrap did not reap it, and reaped here,
    // so that nothing of it is left. It is ended first: bubblewrap killed
    // before that process asked to die with its parent leaves it running.
    if (firstProcess.get() >= 0) {
        syscall(SYS_pidfd_send_signal, firstProcess.get(), SIGKILL, nullptr, 0);
        siginfo_t ignored{};
        retryOnInterrupt([&] {
            return waitid(static_cast<idtype_t>(P_PIDFD), static_cast<id_t>(firstProcess.get()),
                          &ignored, WEXITED);
        });
    }
    if (exit.signalNumber() != 0) {
        end.ran = true;
        end.signal = exit.signalNumber();
        return end;
    }
    int code = exit.exitCode();
    if (end.ran && code > 128 && code < 128 + NSIG) {
        end.signal = code - 128;
    } else {
        end.exitCode = code;
    }
    return end;
}

void endEverySandbox() { Running::instance().endAll(); }

bool isRunningSandbox(pid_t pid) { return Running::instance().holds(pid); }

std::string programOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "";
    std::size_t start = 0;
    while (start <= folders.size()) {
        std::size_t end = std::min(folders.find(':', start), folders.size());
        fs::path candidate = fs::path(folders.substr(start, end - start)) / name;
        if (end > start && access(candidate.c_str(), X_OK) == 0) return candidate.string();
        start = end + 1;
    }
    throw std::runtime_error("no " + name + " on PATH");
}
