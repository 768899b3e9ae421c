// The judge's end of an examinee's host: starts the host in the sandbox and
// asks it for one query on one list at a time. Everything the host sends is
// hostile input: no more than one message is held at a time, a short, garbled
// or oversized one ends the host as a protocol error, the test's limit on the
// host's own processor time (and the clock's backstop) holds across all of
// its answers, what is kept of an answer for later is bounded, and whatever
// the host writes on its output streams is drained and dropped, never read as
// a verdict.
#pragma once

#include "Album.h"
#include "FileDescriptor.h"
#include "HostProtocol.h"
#include "PipeReader.h"
#include "Sandbox.h"
#include "TimeAllowance.h"

#include <chrono>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Why a host stopped answering.
struct HostEnd {
    // The walls could not be raised: the host never ran, and bubblewrap's
    // first line on the error stream, when it wrote one, says why.
    bool unsandboxed = false;
    std::string wallsProblem;
    bool protocolError = false;
    // Stopped by its time limit; `waited` when the clock's backstop came
    // first, before the host had spent its processor time.
    bool timedOut = false;
    bool waited = false;
    // When it ended by itself: its exit status, or the signal that ended it.
    int exitCode = -1;
    int signal = 0;
};

// "cannot sandbox the examinee's host", with bubblewrap's reason on one line
// when it gave one.
std::string unsandboxedReason(const HostEnd& end);

class ExamineeHost {
  public:
    // Starts the host; its time counts from its start, once the walls stand,
    // and only its own processor time is charged. Throws
    // std::runtime_error when the host cannot be started; a wall that
    // bubblewrap cannot raise shows in end() instead.
    explicit ExamineeHost(const SandboxedProgram& program);
    ~ExamineeHost();
    ExamineeHost(const ExamineeHost&) = delete;
    ExamineeHost& operator=(const ExamineeHost&) = delete;

    // Runs query `query` (1 to 4) on `albums`. Empty once the host cannot
    // answer; then end() says why, and every later call is empty too.
    std::optional<QueryReply> ask(int query, const std::list<Album>& albums);

    // Meaningful once ask() came back empty.
    const HostEnd& end() const { return ended; }

    // The list of the last ask(), and its answer, bounded, when there was one:
    // after a failed test, the compare at which it failed.
    const std::vector<Album>& lastAsked() const { return asked; }
    const std::optional<QueryReply>& lastReply() const { return replied; }

  private:
    enum class Wait { Ready, HostEnded, OutOfTime };

    std::optional<QueryReply> exchange(int query, const std::list<Album>& albums);
    bool send(const std::string& bytes);
    std::optional<QueryReply> receive();
    // Reads exactly `count` bytes into `into`; false once the host cannot
    // answer.
    bool receiveExactly(std::string& into, std::size_t count);
    bool sentUnasked() const;
    // Polls the channel end for `events` (none when it is -1) while draining
    // the output streams, until the host ends or has used up its time (then
    // ended says which limit it met).
    Wait waitFor(int channelEnd, short events);
    // Stops a host that has used up its time.
    void outOfTime();
    std::optional<QueryReply> protocolError();
    void stop();
    void lose();

    std::unique_ptr<SandboxedProcess> process;
    FileDescriptor channel;
    FileDescriptor output;
    FileDescriptor errors;
    // Drained, nothing kept of the output, and of the error stream only the
    // start, where bubblewrap says why it could not raise the walls.
    PipeText printed{0};
    PipeText printedErrors{512};
    std::optional<TimeAllowance> allowance;
    std::string header;
    std::string payload;
    std::vector<Album> asked;
    std::optional<QueryReply> replied;
    bool lost = false;
    HostEnd ended;
};
