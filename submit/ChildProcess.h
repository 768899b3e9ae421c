// Starts the programs of one packager step from argument vectors, never
// through a shell, and waits for them the way `system` waits. A caller learns
// how a program ended when it needs to; other steps only report a program
// that cannot be started.
#pragma once

#include <chrono>
#include <string>
#include <vector>

using ArgumentVector = std::vector<std::string>;

// How one program ended, or why the packager cannot say.
struct ProgramEnd {
    enum class Kind { NotStarted, NotWaitedFor, Ended };
    Kind kind = Kind::Ended;
    // The error number, for NotStarted and NotWaitedFor.
    int error = 0;
    // What waitpid reported, for Ended.
    int waitStatus = 0;

    bool exitedWithZero() const;
};

// The end in a few words for a message, such as "scp exited with status 1".
std::string describe(const ProgramEnd& end, const std::string& program);

// Runs argv[0], found through the search path, with the arguments argv, and
// returns how it ended; reports nothing itself.
ProgramEnd runToEnd(const ArgumentVector& argv);

// Runs argv like runToEnd, reporting on the error stream only a program that
// cannot be started.
void runAndWait(const ArgumentVector& argv);

// Runs the producer with its standard output piped into the consumer's
// standard input, both side by side, and waits for both.
void runPipelineAndWait(const ArgumentVector& producer, const ArgumentVector& consumer);

// Runs argv like runToEnd with no input and its output dropped, in a process
// group of its own, which is killed when it runs past `limit`: the end is
// then that of a SIGKILL.
ProgramEnd runSilentlyWithin(const ArgumentVector& argv, std::chrono::milliseconds limit);

struct CapturedRun {
    ProgramEnd end;
    // The first bytes of its standard output, up to the limit asked for.
    std::string out;
};

// Runs argv like runToEnd with the open file `input` as its standard input,
// and keeps the first `limit` bytes of its standard output.
CapturedRun runCapturing(const ArgumentVector& argv, int input, std::size_t limit);
