// A right examinee whose tests take about half their time limit passes on a
// machine whose every core is busy with other sessions' work, as it does on
// an idle one: a test is charged only for the time its own code spends.
#include "BusyMachine.h"
#include "RunProgram.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// About twice the processor time of a test of the slow examinee; under the
// sanitizers its right queries add up to a second of their own.
#if defined(__SANITIZE_ADDRESS__)
const std::string limitSeconds = "4";
#else
const std::string limitSeconds = "2";
#endif

// In a session of its own, as an examinee's terminal is: the scheduler then
// shares the processor between it, the busy sessions and whatever else runs
// in the suite's session, rather than giving it a share of the suite's.
ProgramResult runSlowExaminee() {
    ProgramOptions options;
    options.environment = {"KIT_TEST_TIMEOUT=" + limitSeconds};
    return runProgram({"setsid", "--wait", RUNNER_SlowButRight}, options);
}

TEST(RunnerUnderLoadTest, ASlowButRightExamineePassesAlikeOnAnIdleAndABusyMachine) {
    for (int perCore : {0, 2}) {
        SCOPED_TRACE(std::to_string(perCore) + " busy processes a core");
        BusyMachine busy(perCore);
        ProgramResult result = runSlowExaminee();
        EXPECT_EQ(result.out, "ALL: 1111\nTOT: 4\n");
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.exitCode, 0);
    }
}

}  // namespace
