/*
 * Checks that readableWithin is true for a pipe with data or at its end, and false for an empty
 * one only after the whole wait.
 */
#include "FileDescriptor.h"
#include "Readable.h"
#include "WriteAll.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

struct Case {
    std::string description;
    std::string written;
    bool writerCloses;
    bool readable;
};

TEST(Readable, TellsAPipeWithSomethingOrAtItsEndFromAnEmptyOne) {
    const std::vector<Case> cases = {
        {"nothing written", "", false, false},
        {"a byte written", "x", false, true},
        {"the writer gone", "", true, true},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        Pipe pipe = makePipe();
        ASSERT_TRUE(writeAll(pipe.writeEnd.get(), current.written));
        // With the last write end closed, a read would return 0 at once, and that counts as
        // readable.
        if (current.writerCloses) pipe.writeEnd.reset();
        auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(readableWithin(pipe.readEnd.get(), 100ms), current.readable);
        if (!current.readable) {
            EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms);
        }
    }
}

}  // namespace
