/*
 * Checks how a PipeReader drains one or two pipes into PipeText buffers, each with its own limit,
 * until the pipes close, a child ends or a deadline passes. Where a forked child holds the other
 * side, the parent gives up its own write end right after the fork, since a pipe reaches its end
 * only when the last copy is closed. The parent reads first and waits for the child afterwards,
 * because a child blocked on a full pipe could not exit.
 */
#include "Child.h"
#include "FileDescriptor.h"
#include "Fork.h"
#include "PipeReader.h"
#include "WriteAll.h"

#include <chrono>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

SteadyTime in(std::chrono::milliseconds wait) { return std::chrono::steady_clock::now() + wait; }

// Bytes that show where a cut falls.
std::string numbered(std::size_t size) {
    std::string text;
    for (std::size_t i = 0; i < size; ++i) text.push_back(static_cast<char>('a' + i % 26));
    return text;
}

// A child that writes `text` to the pipe's write end and exits.
Child writer(Pipe& pipe, const std::string& text) {
    // _exit leaves out the exit handlers and buffered output that the child has copied from the
    // test process; its code tells the parent whether all bytes were written.
    Started started = forkChild([&] { _exit(writeAll(pipe.writeEnd.get(), text) ? 0 : 1); });
    pipe.writeEnd.reset();
    return std::move(started.child);
}

struct Bound {
    std::string description;
    std::size_t written;
    std::size_t limit;
};

// gtest finds this by argument-dependent lookup and describes a failing case with it instead of
// dumping the struct's bytes.
void PrintTo(const Bound& bound, std::ostream* out) { *out << bound.description; }

class PipeReaderBound : public testing::TestWithParam<Bound> {};

TEST_P(PipeReaderBound, KeepsThePrefixAndCountsTheRest) {
    const Bound& bound = GetParam();
    Pipe pipe = makePipe();
    std::string text = numbered(bound.written);
    Child child = writer(pipe, text);
    PipeText received(bound.limit);
    PipeReader reader({{pipe.readEnd.get(), &received}});
    ASSERT_TRUE(reader.readUntilClosed(in(30s)));
    // OneOver keeps min(11, 10) = 10 bytes and drops 1. Unbounded has the largest size_t as its
    // limit, so all 1048576 bytes are kept and none dropped.
    std::size_t kept = std::min(bound.written, bound.limit);
    EXPECT_EQ(received.kept, text.substr(0, kept));
    EXPECT_EQ(received.dropped, bound.written - kept);
    EXPECT_EQ(received.cut(), bound.written > bound.limit);
    EXPECT_FALSE(received.open);
    EXPECT_EQ(child.wait().exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Bounds, PipeReaderBound,
                         testing::ValuesIn(std::vector<Bound>{
                             {"Nothing", 0, 10},
                             {"UnderTheLimit", 9, 10},
                             {"AtTheLimit", 10, 10},
                             {"OneOver", 11, 10},
                             {"ManyReadsOver", 1 << 20, 100'000},
                             {"DrainedKeepingNothing", 70'000, 0},
                             {"Unbounded", 1 << 20, std::string::npos},
                         }),
                         [](const testing::TestParamInfo<Bound>& bound) {
                             // gtest takes only letters, digits and underscores in a test's name,
                             // so the descriptions have no spaces.
                             return bound.param.description;
                         });

// A child that fills its error pipe before it writes a word of output: read
// one pipe after the other, it would wait for ever on the full one.
TEST(PipeReader, ReadsBothPipesSideBySide) {
    Pipe out = makePipe();
    Pipe err = makePipe();
    std::string flood = numbered(1 << 20);
    Started started = forkChild([&] {
        bool wrote = writeAll(err.writeEnd.get(), flood) && writeAll(out.writeEnd.get(), "done");
        _exit(wrote ? 0 : 1);
    });
    out.writeEnd.reset();
    err.writeEnd.reset();
    PipeText outText;
    PipeText errText;
    PipeReader reader({{out.readEnd.get(), &outText}, {err.readEnd.get(), &errText}});
    EXPECT_TRUE(reader.readUntilClosed(in(30s)));
    EXPECT_EQ(outText.kept, "done");
    EXPECT_EQ(errText.kept, flood);
    EXPECT_EQ(started.child.wait().exitCode(), 0);
}

TEST(PipeReader, ADeadlineEndsTheWaitForASilentChild) {
    Pipe pipe = makePipe();
    Started started = forkChild([] { pause(); });
    pipe.writeEnd.reset();
    PipeText text;
    PipeReader reader({{pipe.readEnd.get(), &text}});
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(reader.readUntilEnd(started.child.endDescriptor(), start + 200ms));
    // The second wait starts after the first 200 ms, so both together take at least 300 ms.
    EXPECT_FALSE(reader.readUntilClosed(in(100ms)));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
    EXPECT_TRUE(text.open);
    EXPECT_TRUE(started.child.kill());
}

// The child has ended, but what it left behind holds its pipe open: that is
// no time-out of the child's.
TEST(PipeReader, AChildThatEndedIsNotTimedOutByWhatItLeftBehind) {
    Pipe pipe = makePipe();
    Pipe release = makePipe();
    Started started = forkChild([&] {
        if (fork() == 0) {
            char byte;
            // The grandchild must drop its own copy, or its read below would never see the end of
            // the pipe.
            release.writeEnd.reset();
            // Holds the pipe until the test lets it go.
            static_cast<void>(read(release.readEnd.get(), &byte, 1));
            _exit(0);
        }
        _exit(0);
    });
    pipe.writeEnd.reset();
    PipeText text;
    PipeReader reader({{pipe.readEnd.get(), &text}});
    EXPECT_TRUE(reader.readUntilEnd(started.child.endDescriptor(), in(300ms)));
    EXPECT_TRUE(text.open);
    // The last write end of `release` goes, so the grandchild's read returns 0 and its exit closes
    // `pipe`.
    release.writeEnd.reset();
    EXPECT_TRUE(reader.readUntilClosed(in(30s)));
    EXPECT_EQ(started.child.wait().exitCode(), 0);
}

TEST(PipeReader, AWatchedDescriptorGetsItsEventsAndIsNotRead) {
    Pipe pipe = makePipe();
    Pipe watched = makePipe();
    ASSERT_TRUE(writeAll(watched.writeEnd.get(), "x"));
    PipeText text;
    PipeReader reader({{pipe.readEnd.get(), &text}});
    pollfd ready{watched.readEnd.get(), POLLIN, 0};
    // Nothing comes through `pipe`, so only the watched descriptor can end this wait before the
    // deadline.
    ASSERT_TRUE(reader.readReady(in(30s), &ready, 1));
    EXPECT_NE(ready.revents & POLLIN, 0);
    EXPECT_EQ(text.received(), 0u);
    EXPECT_TRUE(text.open);
    // The byte is still unread in `watched`, yet a deadline already past gives false.
    EXPECT_FALSE(reader.readReady(in(-1ms), &ready, 1));
}

}  // namespace
