#include "CapturedStreams.h"
#include "CommandLine.h"
#include "ScriptedArchives.h"

#include <gtest/gtest.h>

namespace {

const ProgramBuild noBuild{"", "", ""};

// A process cannot be started with no argument at all on current kernels, so
// the empty argument vector is shown in-process.
TEST(CommandLineTest, AnEmptyArgumentVectorIsAnError) {
    resetScripts();
    const char* const argv[] = {nullptr};
    CapturedStreams streams;
    EXPECT_EQ(runCommandLine(0, argv, noBuild), -1);
    EXPECT_EQ(streams.out(), "ERROR: too many arguments\n");
    EXPECT_EQ(streams.err(), "");
    EXPECT_TRUE(scripts().calls.empty());
}

}  // namespace
