/*
 * Reports a run's progress to one stream from several threads. Workers call graded and the
 * ticker's thread calls tick; one mutex guards the count, the stream and the length of the line
 * last drawn. On a terminal both redraw the same line, and finish ends it with a line break. A
 * ProgressTicker has to be destroyed before the Progress it refers to.
 */
#include "Progress.h"

#include "TerminalText.h"

#include <cstdint>

namespace {

// "0:07", "12:34", "1:02:03", the seconds rounded down.
std::string clockTime(std::chrono::milliseconds duration) {
    std::int64_t seconds = duration.count() / 1000;
    auto twoDigits = [](std::int64_t value) {
        return (value < 10 ? "0" : "") + std::to_string(value);
    };
    std::string tail = ":" + twoDigits(seconds % 60);
    if (seconds < 3600) return std::to_string(seconds / 60) + tail;
    // For 3723 seconds: 1 hour, 62 % 60 = 2 minutes and the tail :03, so 1:02:03.
    return std::to_string(seconds / 3600) + ":" + twoDigits(seconds / 60 % 60) + tail;
}

std::chrono::milliseconds since(Progress::Clock::time_point start,
                                Progress::Clock::time_point now) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(now - start);
}

}  // namespace

std::string progressLine(std::size_t done, std::size_t total, std::chrono::milliseconds spent) {
    std::string line = "[" + std::to_string(done) + "/" + std::to_string(total) + "] " +
                       clockTime(spent) + " spent";
    if (done == 0 || done == total) return line;
    // The rest at the pace so far, rounded up to a whole second.
    std::int64_t leftMilliseconds =
        spent.count() * static_cast<std::int64_t>(total - done) / static_cast<std::int64_t>(done);
    // 3 of 10 done in 10 s leave 10000 * 7 / 3 = 23333 ms, rounded up to 24 s.
    std::chrono::milliseconds left((leftMilliseconds + 999) / 1000 * 1000);
    return line + ", about " + clockTime(left) + " left";
}

// start is set by calling the member now, so now must stay declared before start; clock has
// already been moved from.
Progress::Progress(std::size_t archives, std::ostream& stream, bool onTerminal,
                   std::function<Clock::time_point()> clock)
    : out(stream), terminal(onTerminal), now(std::move(clock)), start(now()), total(archives) {
    if (terminal && total > 0) draw(progressLine(0, total, std::chrono::milliseconds(0)));
}

void Progress::graded(const Grade& grade) {
    std::lock_guard<std::mutex> lock(mutex);
    ++done;
    if (!terminal) {
        // The name is the student's to choose: it may hold no line break and
        // no control sequence when it reaches the examiner's terminal.
        out << "[" << done << "/" << total << "] " << oneTerminalLine(grade.archive) << ": "
            << grade.build << ", " << grade.passed << " passed" << std::endl;
        return;
    }
    draw(progressLine(done, total, since(start, now())));
}

void Progress::tick() {
    std::lock_guard<std::mutex> lock(mutex);
    if (!terminal || total == 0 || done == total) return;
    draw(progressLine(done, total, since(start, now())));
}

void Progress::finish() {
    std::lock_guard<std::mutex> lock(mutex);
    if (!terminal || total == 0) return;
    draw("[" + std::to_string(done) + "/" + std::to_string(total) + "] graded in " +
         clockTime(since(start, now())));
    out << std::endl;
    drawnLength = 0;
}

// Callers hold the mutex, except the constructor, whose object no other thread knows yet.
void Progress::draw(const std::string& line) {
    // Back to the line's start; spaces blank what a longer line left.
    std::string blanks(drawnLength > line.size() ? drawnLength - line.size() : 0, ' ');
    out << '\r' << line << blanks << std::flush;
    drawnLength = line.size();
}

ProgressTicker::ProgressTicker(Progress& progress) {
    if (!progress.onTerminal()) return;
    thread = std::thread([this, &progress] {
        std::unique_lock<std::mutex> lock(mutex);
        // wait_for returns false after a second without stopping, which leads to a tick, and true
        // once stopping is set, which ends the thread.
        while (!stopped.wait_for(lock, std::chrono::seconds(1), [this] { return stopping; })) {
            progress.tick();
        }
    });
}

ProgressTicker::~ProgressTicker() {
    {
        // Set under the mutex so that the thread cannot miss it between testing stopping and
        // starting to wait.
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    stopped.notify_one();
    if (thread.joinable()) thread.join();
}
