#include "ExamineeHost.h"

#include "Bounded.h"
#include "RetryOnInterrupt.h"
#include "TerminalText.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {

FileDescriptor openNull() {
    FileDescriptor null(open("/dev/null", O_RDONLY | O_CLOEXEC));
    if (null.get() < 0) throw std::runtime_error("cannot open /dev/null");
    return null;
}

}  // namespace

ExamineeHost::ExamineeHost(const SandboxedProgram& program) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        throw std::runtime_error("socketpair failed");
    }
    channel = FileDescriptor(ends[0]);
    FileDescriptor hostEnd(ends[1]);
    // The judge never blocks on a host that stops reading or writing.
    if (fcntl(channel.get(), F_SETFL, O_NONBLOCK) != 0) throw std::runtime_error("fcntl failed");
    Pipe out = makePipe();
    Pipe err = makePipe();
    FileDescriptor input = openNull();

    process = std::make_unique<SandboxedProcess>(
        program,
        std::array<int, 4>{input.get(), out.writeEnd.get(), err.writeEnd.get(), hostEnd.get()});
    output = std::move(out.readEnd);
    errors = std::move(err.readEnd);
    const Limits& limits = program.limits;
    int processorSeconds =
        limits.processorSeconds > 0 ? limits.processorSeconds : limits.wallSeconds;
    allowance.emplace(process->programPid(), std::chrono::seconds(processorSeconds),
                      std::chrono::seconds(limits.wallSeconds));
    // The host's start is charged from the judge's first wait for it.
    allowance->hold();
}

ExamineeHost::~ExamineeHost() {
    if (process) stop();
}

std::optional<QueryReply> ExamineeHost::ask(int query, const std::list<Album>& albums) {
    asked.assign(albums.begin(), albums.end());
    std::optional<QueryReply> reply = exchange(query, albums);
    replied.reset();
    if (reply) replied = boundedReply(*reply);
    return reply;
}

std::optional<QueryReply> ExamineeHost::exchange(int query, const std::list<Album>& albums) {
    if (lost) return std::nullopt;
    // Bytes that arrived unasked for are no answer to anything.
    if (sentUnasked()) return protocolError();
    if (!send(encodeRequest(query, albums))) return std::nullopt;
    return receive();
}

bool ExamineeHost::send(const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        ssize_t count = retryOnInterrupt([&] {
            return ::send(channel.get(), bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        });
        if (count > 0) {
            sent += static_cast<std::size_t>(count);
            continue;
        }
        if (count < 0 && errno != EAGAIN) {
            lose();
            return false;
        }
        Wait wait = waitFor(channel.get(), POLLOUT);
        if (wait == Wait::OutOfTime) {
            outOfTime();
            return false;
        }
        if (wait == Wait::HostEnded) {
            lose();
            return false;
        }
    }
    return true;
}

// The length, then exactly the bytes it announces: the judge holds one
// message at most, however much the host sends.
std::optional<QueryReply> ExamineeHost::receive() {
    if (!receiveExactly(header, lengthBytes)) return std::nullopt;
    std::uint32_t length = announcedLength(header);
    if (length > maxMessageBytes) return protocolError();
    if (!receiveExactly(payload, length)) return std::nullopt;
    std::optional<QueryReply> reply = decodeReply(payload);
    if (!reply) return protocolError();
    return reply;
}

bool ExamineeHost::receiveExactly(std::string& into, std::size_t count) {
    into.resize(count);
    std::size_t got = 0;
    while (got < count) {
        ssize_t arrived =
            retryOnInterrupt([&] { return read(channel.get(), into.data() + got, count - got); });
        if (arrived > 0) {
            got += static_cast<std::size_t>(arrived);
            continue;
        }
        if (arrived == 0 || errno != EAGAIN) {
            lose();
            return false;
        }
        if (waitFor(channel.get(), POLLIN) == Wait::OutOfTime) {
            outOfTime();
            return false;
        }
        // A host that has ended may still have left its answer in the
        // channel: the next read takes it, or sees the end of the stream.
    }
    return true;
}

bool ExamineeHost::sentUnasked() const {
    char byte;
    return recv(channel.get(), &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
}

std::optional<QueryReply> ExamineeHost::protocolError() {
    ended.protocolError = true;
    stop();
    return std::nullopt;
}

ExamineeHost::Wait ExamineeHost::waitFor(int channelEnd, short events) {
    // What the examinee's code prints is nobody's business here: read and
    // dropped, so that a chatty query never blocks.
    PipeReader streams({{output.get(), &printed}, {errors.get(), &printedErrors}});
    // Only the judge's waits for the host run the backstop's clock.
    allowance->resume();
    for (;;) {
        TimeAllowance::Spent spent = allowance->spent();
        if (spent != TimeAllowance::Spent::Neither) {
            ended.waited = spent == TimeAllowance::Spent::WallClock;
            return Wait::OutOfTime;
        }
        std::array<pollfd, 2> watched{
            {{channelEnd, events, 0}, {process->endDescriptor(), POLLIN, 0}}};
        if (!streams.readReady(allowance->nextLook(), watched.data(), watched.size())) continue;
        if (watched[0].revents == 0 && watched[1].revents == 0) continue;
        allowance->hold();
        return watched[0].revents != 0 ? Wait::Ready : Wait::HostEnded;
    }
}

void ExamineeHost::outOfTime() {
    ended.timedOut = true;
    stop();
}

// The host is killed and waited for; how it ended stays as it was seen.
void ExamineeHost::stop() {
    lost = true;
    if (!process) return;
    process->kill();
    process.reset();
}

// The host closed the channel or ended: wait for its end, within the limit.
void ExamineeHost::lose() {
    lost = true;
    // The channel may be at its end and readable for ever: only the host's
    // own end is waited for.
    if (waitFor(-1, 0) == Wait::OutOfTime) {
        outOfTime();
        return;
    }
    SandboxEnd end = process->wait();
    process.reset();
    ended.unsandboxed = !end.ran;
    if (ended.unsandboxed) {
        PipeReader({{errors.get(), &printedErrors}}).readAvailable();
        ended.wallsProblem = printedErrors.kept.substr(0, printedErrors.kept.find('\n'));
    }
    ended.exitCode = end.exitCode;
    ended.signal = end.signal;
}

std::string unsandboxedReason(const HostEnd& end) {
    std::string reason = "cannot sandbox the examinee's host";
    if (!end.wallsProblem.empty()) reason += " (" + oneTerminalLine(end.wallsProblem) + ")";
    return reason;
}
