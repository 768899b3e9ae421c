// How far a grading run has come, on the error stream. On a terminal it is
// one line rewritten in place: archives done of all, the time spent and an
// estimate of the time left. Anywhere else (a log, a pipe) it is one line for
// each archive graded, which scripts can read.
#pragma once

#include "Grade.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

// "[12/300] 0:21 spent, about 8:04 left": the time left at the pace so far,
// so none before the first archive is done.
std::string progressLine(std::size_t done, std::size_t total, std::chrono::milliseconds spent);

class Progress {
  public:
    using Clock = std::chrono::steady_clock;

    // `now` tells the time; tests pass a clock of their own.
    Progress(std::size_t archives, std::ostream& stream, bool terminal,
             std::function<Clock::time_point()> now = Clock::now);

    // Called by every worker once an archive is graded.
    void graded(const Grade& grade);
    // Rewrites the terminal's line with the time spent by now.
    void tick();
    // Leaves the terminal's line saying how long grading took.
    void finish();

    bool onTerminal() const { return terminal; }

  private:
    void draw(const std::string& line);

    std::mutex mutex;
    std::ostream& out;
    bool terminal;
    std::function<Clock::time_point()> now;
    Clock::time_point start;
    std::size_t total;
    std::size_t done = 0;
    // What the terminal's line holds, to blank out the rest of a longer one.
    std::size_t drawnLength = 0;
};

// Ticks a terminal's progress once a second, so that the time moves on while
// long builds run; does nothing when the progress is not on a terminal.
class ProgressTicker {
  public:
    explicit ProgressTicker(Progress& progress);
    ~ProgressTicker();
    ProgressTicker(const ProgressTicker&) = delete;
    ProgressTicker& operator=(const ProgressTicker&) = delete;

  private:
    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::thread thread;
};
