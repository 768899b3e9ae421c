/*
 * Checks what processStatus and listProcesses tell of a process, with forked children that give
 * themselves a known name. Each test first waits on a descriptor that shows the child has got far
 * enough, so the name is set before it is looked up. An ended child must stay visible until wait
 * reaps it.
 */
#include "Child.h"
#include "FileDescriptor.h"
#include "Fork.h"
#include "ProcStatus.h"
#include "Readable.h"
#include "WaitForChild.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

bool listed(pid_t pid, const std::string& name) {
    std::vector<ProcessStatus> all = listProcesses();
    return std::any_of(all.begin(), all.end(), [&](const ProcessStatus& process) {
        // One entry must match in all four, which holds only for a direct child of this process
        // under the same user.
        return process.pid == pid && process.name == name && process.parent == getpid() &&
               process.uid == getuid();
    });
}

TEST(ProcStatus, AChildShowsItsNameParentAndUser) {
    Pipe named = makePipe();
    Started started = forkChild([&] {
        prctl(PR_SET_NAME, "kit-proc-probe");
        // Closed only once the name is set, as this is what the parent waits for.
        named.writeEnd.reset();
        pause();
    });
    named.writeEnd.reset();
    // The pipe's end: the child has taken its name.
    ASSERT_TRUE(readableWithin(named.readEnd.get(), 30'000ms));

    std::optional<ProcessStatus> status = processStatus(started.child.pid());
    ASSERT_TRUE(status);
    EXPECT_EQ(status->pid, started.child.pid());
    EXPECT_EQ(status->name, "kit-proc-probe");
    EXPECT_EQ(status->parent, getpid());
    EXPECT_EQ(status->uid, getuid());
    EXPECT_TRUE(listed(started.child.pid(), "kit-proc-probe"));
}

// The judge waits for a user's processes to be reaped, not only to end.
TEST(ProcStatus, AZombieIsThereUntilItIsReaped) {
    Started started = forkChild([] {
        // Fifteen characters, the most that Linux keeps of a process name.
        prctl(PR_SET_NAME, "kit-proc-zombie");
        _exit(0);
    });
    pid_t pid = started.child.pid();
    // Ended, not yet reaped.
    ASSERT_TRUE(readableWithin(started.child.endDescriptor(), 30'000ms));
    std::optional<ProcessStatus> zombie = processStatus(pid);
    ASSERT_TRUE(zombie);
    EXPECT_EQ(zombie->uid, getuid());
    EXPECT_TRUE(listed(pid, "kit-proc-zombie"));
    started.child.wait();
    EXPECT_FALSE(processStatus(pid));
}

}  // namespace
