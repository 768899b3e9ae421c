/*
 * Runs a child with its three standard streams on pipes and gathers its output and ending. The
 * order matters: spawn, close our copies of the child's ends, exchange data until both outputs
 * close, then wait. Waiting before draining could hang, since a child blocked on a full pipe never
 * exits.
 */
#include "RunProgram.h"

#include "FileDescriptor.h"
#include "PipeReader.h"
#include "RetryOnInterrupt.h"
#include "Spawn.h"

#include <cstring>
#include <signal.h>
#include <stdexcept>
#include <unistd.h>

extern char** environ;

namespace {

std::vector<std::string> environmentWith(const std::vector<std::string>& extra) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) entries.emplace_back(*entry);
    entries.insert(entries.end(), extra.begin(), extra.end());
    return entries;
}

// Feeds the input while both output pipes are drained, so that a child
// writing much to one stream never blocks while we wait on the other.
void exchange(FileDescriptor& input, PipeReader& outputs, const std::string& text) {
    std::size_t written = 0;
    // With nothing to send, closing at once gives the child end of file instead of a read that
    // never returns.
    if (text.empty()) input.reset();
    while (!outputs.allClosed()) {
        pollfd feed{input.get(), POLLOUT, 0};
        outputs.readReady(std::nullopt, &feed, 1);
        // No event on the input pipe means this round only served the outputs.
        if (feed.revents == 0) continue;
        ssize_t count = retryOnInterrupt(
            [&] { return write(input.get(), text.data() + written, text.size() - written); });
        if (count > 0) written += static_cast<std::size_t>(count);
        // A failed write, such as EPIPE after the child closed its input, drops the remaining text
        // but not the run: the loop goes on collecting output.
        if (count < 0 || written == text.size()) input.reset();
    }
}

ProgramResult spawnAndWait(const std::vector<std::string>& argv, const ProgramOptions& options) {
    Pipe input = makePipe();
    Pipe out = makePipe();
    Pipe err = makePipe();
    SpawnRequest request;
    request.argv = argv;
    request.descriptors = {
        {input.readEnd.get(), 0}, {out.writeEnd.get(), 1}, {err.writeEnd.get(), 2}};
    request.workingDirectory = options.workingDirectory;
    request.environment = environmentWith(options.environment);
    Started started = spawnChild(request);
    if (started.error != 0) {
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(started.error));
    }
    // A pipe reports end of file only when every write end is closed, so keeping ours open would
    // leave exchange looping after the child has gone.
    input.readEnd.reset();
    out.writeEnd.reset();
    err.writeEnd.reset();

    PipeText outText;
    PipeText errText;
    PipeReader outputs({{out.readEnd.get(), &outText}, {err.readEnd.get(), &errText}});
    exchange(input.writeEnd, outputs, options.input);
    // The child may close both outputs while still reading; without this close, it would wait for
    // more input while we wait for its exit.
    input.writeEnd.reset();
    ChildStatus status = started.child.wait();
    if (status.error != 0) throw std::runtime_error("waitpid failed");

    ProgramResult result;
    result.out = std::move(outText.kept);
    result.err = std::move(errText.kept);
    result.exitCode = status.exitCode();
    result.signal = status.signalNumber();
    return result;
}

}  // namespace

// Ignoring SIGPIPE applies to the whole test process and stays in force after the return.
ProgramResult runProgram(const std::vector<std::string>& argv, const ProgramOptions& options) {
    if (argv.empty()) throw std::invalid_argument("runProgram needs a program");
    // A child that exits early must not kill the test by SIGPIPE on our writes.
    signal(SIGPIPE, SIG_IGN);
    return spawnAndWait(argv, options);
}
