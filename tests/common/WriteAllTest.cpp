#include "FileDescriptor.h"
#include "Interruptions.h"
#include "WriteAll.h"

#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <pthread.h>
#include <string>
#include <sys/time.h>
#include <thread>
#include <unistd.h>

namespace {

std::string numbered(std::size_t size) {
    std::string text;
    for (std::size_t i = 0; i < size; ++i) text.push_back(static_cast<char>(i * 7 % 251));
    return text;
}

// Sends SIGALRM to this process every millisecond while it lives.
class Ticker {
  public:
    Ticker() { set(1000); }
    ~Ticker() { set(0); }
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;

  private:
    static void set(long microseconds) {
        itimerval timer{{0, microseconds}, {0, microseconds}};
        setitimer(ITIMER_REAL, &timer, nullptr);
    }
};

// A reader slower than the writer, and a signal every millisecond: the writes
// come back short or interrupted, and every byte still arrives, in order.
TEST(WriteAll, EveryByteArrivesThoughSignalsCutTheWritesShort) {
    Interruptions interruptions(SIGALRM);
    Pipe pipe = makePipe();
    std::string text = numbered(8 << 20);
    std::string received;
    // The reader takes no signal: they all come to the writer.
    sigset_t alarm;
    sigemptyset(&alarm);
    sigaddset(&alarm, SIGALRM);
    pthread_sigmask(SIG_BLOCK, &alarm, nullptr);
    std::thread reader([&] {
        char buffer[4096];
        ssize_t count = 0;
        while ((count = read(pipe.readEnd.get(), buffer, sizeof buffer)) > 0) {
            received.append(buffer, static_cast<std::size_t>(count));
        }
    });
    pthread_sigmask(SIG_UNBLOCK, &alarm, nullptr);
    bool written = false;
    {
        Ticker ticker;
        written = writeAll(pipe.writeEnd.get(), text);
    }
    pipe.writeEnd.reset();
    reader.join();
    EXPECT_TRUE(written);
    EXPECT_GT(interruptions.seen(), 0);
    EXPECT_EQ(received.size(), text.size());
    EXPECT_TRUE(received == text);
}

TEST(WriteAll, AReaderThatHasGoneEndsItWithEPIPE) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction previous {};
    sigaction(SIGPIPE, &ignore, &previous);
    Pipe pipe = makePipe();
    pipe.readEnd.reset();
    errno = 0;
    EXPECT_FALSE(writeAll(pipe.writeEnd.get(), "lost"));
    EXPECT_EQ(errno, EPIPE);
    sigaction(SIGPIPE, &previous, nullptr);
}

}  // namespace
