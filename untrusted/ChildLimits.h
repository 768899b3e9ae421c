// What bounds a program of the examinee's, and whom it runs as, with the
// steps that a freshly forked child takes to put them in force and start the
// program. Every step makes only async-signal-safe calls, so they are safe
// between fork and exec in a process with other threads.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

struct Limits {
    // The judge's limits: the processor time that a host's tests may spend,
    // read from the kernel's count of it (0: none, as for the compiler), and
    // the time on the clock, which for a host is only a backstop against one
    // that waits.
    int processorSeconds = 0;
    int wallSeconds = 10;
    // The kernel's: RLIMIT_CPU, which stands behind the judge's limit.
    rlim_t cpuSeconds = 11;
    rlim_t addressSpace = rlim_t{1} << 30;
    rlim_t fileSize = rlim_t{1} << 20;
    // The most processes the identity may own; 0 leaves the limit alone.
    rlim_t processes = 0;
};

// Gives a host `seconds` of processor time for its test: the judge's limit,
// the kernel's a second behind it (SIGXCPU, and a kill one second later),
// and the clock's backstop several times as long, as in the runner.
void allowProcessorTime(Limits& limits, int seconds);

// Whom the program runs as: the grader's own user, or an unprivileged one.
struct Identity {
    bool switchUser = false;
    uid_t uid = 0;
    gid_t gid = 0;
};

// The resource limits, no core files. The soft CPU limit sends SIGXCPU; the
// hard one, a second later, kills. False when one cannot be set.
bool applyLimits(const Limits& limits);

// Gives up root for the identity's ids, supplementary groups included.
bool becomeIdentity(const Identity& identity);

// Unblocks every signal and gives SIGPIPE its default action back: a blocked
// or ignored signal would stay so in the program.
void restoreSignals();

// Has the kernel kill this process when the thread that started it goes:
// false when that happened already, before the request was made.
bool dieWithParent(pid_t parent);
