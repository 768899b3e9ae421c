/*
 * Drains several pipes from one thread. The waiting loops go through readReady to pollAndRead,
 * where a single poll covers the open pipes together with the caller's own descriptors, and
 * readOnce then moves the bytes into each pipe's PipeText. The end of a pipe is recorded only in
 * PipeText::open, which the loops test through allClosed.
 */
#include "PipeReader.h"

#include "RetryOnInterrupt.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <unistd.h>

namespace {

void readOnce(int fd, PipeText& text) {
    char buffer[1 << 16];
    ssize_t count = retryOnInterrupt([&] { return read(fd, buffer, sizeof buffer); });
    // A descriptor made non-blocking may have nothing after all.
    if (count < 0 && errno == EAGAIN) return;
    // A count of 0 is the end of the pipe. Other errors count as closed too, so that the loops
    // waiting for allClosed can finish.
    if (count <= 0) {
        text.open = false;
        return;
    }
    auto got = static_cast<std::size_t>(count);
    // The min keeps the unsigned subtraction from wrapping. With limit 10, 8 bytes kept and 5
    // arriving, room is 2, so 2 are appended and 3 dropped.
    std::size_t room = text.limit - std::min(text.limit, text.kept.size());
    std::size_t kept = std::min(got, room);
    text.kept.append(buffer, kept);
    text.dropped += got - kept;
}

}  // namespace

void PipeReader::add(int fd, PipeText& text) { sources.push_back({fd, &text}); }

bool PipeReader::allClosed() const {
    return std::none_of(sources.begin(), sources.end(),
                        [](const PipeSource& source) { return source.text->open; });
}

int PipeReader::pollAndRead(std::optional<SteadyTime> deadline, pollfd* watched,
                            std::size_t count) {
    std::vector<pollfd> ready;
    for (const auto& source : sources) {
        // poll passes over a negative descriptor, so a closed pipe keeps its slot and ready[i]
        // still belongs to sources[i].
        ready.push_back({source.text->open ? source.fd : -1, POLLIN, 0});
    }
    ready.insert(ready.end(), watched, watched + count);
    int found =
        retryOnInterrupt([&] { return poll(ready.data(), ready.size(), pollTimeout(deadline)); });
    if (found < 0) throw std::system_error(errno, std::generic_category(), "poll");
    for (std::size_t i = 0; i < sources.size(); ++i) {
        // Any event leads to a read, not just POLLIN: a hangup without data must reach readOnce to
        // clear `open`.
        if (ready[i].revents != 0) readOnce(sources[i].fd, *sources[i].text);
    }
    for (std::size_t i = 0; i < count; ++i) watched[i].revents = ready[sources.size() + i].revents;
    return found;
}

bool PipeReader::readReady(std::optional<SteadyTime> deadline, pollfd* watched, std::size_t count) {
    if (deadline && std::chrono::steady_clock::now() >= *deadline) return false;
    pollAndRead(deadline, watched, count);
    return true;
}

void PipeReader::readAvailable() { pollAndRead(std::chrono::steady_clock::now(), nullptr, 0); }

bool PipeReader::readUntilClosed(std::optional<SteadyTime> deadline) {
    while (!allClosed()) {
        if (!readReady(deadline)) return false;
    }
    return true;
}

bool PipeReader::readUntilEnd(int endDescriptor, SteadyTime deadline) {
    if (endDescriptor < 0) return readUntilClosed(deadline);
    bool ended = false;
    while (!ended || !allClosed()) {
        // A pidfd stays readable once the child has ended. Polling it again would make every later
        // wait return at once while a pipe is still open.
        pollfd end{ended ? -1 : endDescriptor, POLLIN, 0};
        if (!readReady(deadline, &end, 1)) return ended;
        if (end.revents != 0) ended = true;
    }
    return true;
}
