// Reads the output pipes of a child side by side with poll, so that a child
// filling one pipe never waits while another is read. Each pipe keeps a
// bounded prefix of what arrives and counts what it read past it and dropped.
#pragma once

#include "Deadline.h"

#include <cstddef>
#include <optional>
#include <poll.h>
#include <string>
#include <utility>
#include <vector>

// What one pipe has brought.
struct PipeText {
    explicit PipeText(std::size_t bound = std::string::npos) : limit(bound) {}

    // The most bytes kept; 0 drains the pipe and keeps nothing.
    std::size_t limit;
    // The first `limit` bytes that arrived.
    std::string kept;
    // The bytes read past the limit and dropped.
    std::size_t dropped = 0;
    // False once the writers have closed the pipe, or reading it failed.
    bool open = true;

    bool cut() const { return dropped != 0; }
    std::size_t received() const { return kept.size() + dropped; }
};

// A pipe's read end and what it has brought; both stay the caller's and
// outlive the reader.
struct PipeSource {
    int fd;
    PipeText* text;
};

class PipeReader {
  public:
    explicit PipeReader(std::vector<PipeSource> pipes = {}) : sources(std::move(pipes)) {}

    void add(int fd, PipeText& text);
    bool allClosed() const;

    // False, reading nothing, once `deadline` has passed. Otherwise waits
    // until a pipe has something or has closed, one of the `count`
    // descriptors of `watched` is ready (each gets its revents; one at -1 is
    // passed over) or the deadline comes, and reads once from each pipe that
    // is ready.
    bool readReady(std::optional<SteadyTime> deadline, pollfd* watched = nullptr,
                   std::size_t count = 0);
    // Reads once from each pipe that holds something now, without waiting.
    void readAvailable();
    // Reads until every pipe has closed; false when the deadline came first.
    bool readUntilClosed(std::optional<SteadyTime> deadline = std::nullopt);
    // Reads until every pipe has closed and `endDescriptor`, the child's
    // pidfd, is readable. False when the deadline came while the child ran;
    // true once it has ended, even when what it left behind holds a pipe open
    // until the deadline. Without a pidfd (-1), the pipes' end is the child's.
    bool readUntilEnd(int endDescriptor, SteadyTime deadline);

  private:
    // poll's count of ready descriptors.
    int pollAndRead(std::optional<SteadyTime> deadline, pollfd* watched, std::size_t count);

    std::vector<PipeSource> sources;
};
