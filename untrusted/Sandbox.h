// Starts an untrusted program behind walls that bubblewrap raises before the
// program's first instruction: the examinee's host, and the compiler and
// linker that read the examinee's source. Each gets new user, PID, network,
// IPC, UTS and mount namespaces, a view of the file system that holds only
// what it is given, an unprivileged id without capabilities and resource
// limits; the host also gets the system-call allowlist. Each dies with the
// grader.
#pragma once

#include "Child.h"
#include "ChildLimits.h"
#include "FileDescriptor.h"
#include "PipeReader.h"

#include <array>
#include <string>
#include <sys/types.h>
#include <vector>

// A file or folder of the grader's that the program sees at `inside`.
struct Mount {
    std::string outside;
    std::string inside;
    bool writable = false;
};

struct SandboxedProgram {
    // The program's path inside its view, then its arguments.
    std::vector<std::string> argv;
    std::vector<Mount> mounts;
    // The toolchain, read-only: /usr with the top-level folders and links of
    // / that lead into it, /etc/ld.so.cache and /dev/null; and a /tmp of its
    // own.
    bool toolchain = false;
    std::string workingDirectory = "/";
    // "NAME=value" entries: the program's whole environment.
    std::vector<std::string> environment;
    // The examinee's host: the system-call allowlist holds, and the program is
    // the first process of its PID namespace.
    bool hostFilter = false;
    Limits limits;
    // Whom it runs as. The grader run as root always names an unprivileged
    // id: a sandboxed program never runs as root.
    Identity identity;
};

// How a sandboxed program ended.
struct SandboxEnd {
    // False when bubblewrap could not raise every wall: the program never ran.
    bool ran = false;
    // Its exit status, or the signal that ended it.
    int exitCode = -1;
    int signal = 0;
};

// One sandboxed program from its start to its end; killed and waited for when
// it goes. The process waited for is bubblewrap's, which reaps the program,
// reports its end and ends too; killed itself, it takes the program with it.
class SandboxedProcess {
  public:
    // Starts the program with `descriptors` (-1 for none) as its descriptors
    // 0 to 3. Throws std::runtime_error that names the step that failed when
    // bubblewrap cannot be started as the program's identity, or says what
    // bubblewrap did not do when it does not report the program's start.
    SandboxedProcess(const SandboxedProgram& program, const std::array<int, 4>& descriptors);
    ~SandboxedProcess();
    SandboxedProcess(const SandboxedProcess&) = delete;
    SandboxedProcess& operator=(const SandboxedProcess&) = delete;

    // Readable, for poll, once the program has ended.
    int endDescriptor() const { return bubblewrap.endDescriptor(); }
    // The program's first process, in which the examinee's host runs, for
    // the count of its processor time; 0 once it has gone.
    pid_t programPid() const { return firstPid; }
    // Kills the program (all of its processes), which bubblewrap reaps.
    void kill() const;
    // Waits for the end; once only.
    SandboxEnd wait();

  private:
    void readStatusLine();
    // Ends bubblewrap and throws std::runtime_error saying `what` it did not do.
    [[noreturn]] void giveUp(const std::string& what);

    Child bubblewrap;
    FileDescriptor status;
    // A line as the program starts and one as it ends, up to a bound.
    PipeText statusText{16 * 1024};
    // The first process inside the walls, once bubblewrap has made it.
    FileDescriptor firstProcess;
    pid_t firstPid = 0;
};

// Kills every sandboxed program running now and starts no more: for a grader
// that is being stopped.
void endEverySandbox();

// Whether `pid` is the bubblewrap of a sandboxed program that its owner has
// not yet begun to wait for.
bool isRunningSandbox(pid_t pid);

// The path of `name` in the first folder of PATH that holds it as an
// executable; throws std::runtime_error when none does.
std::string programOnPath(const std::string& name);
