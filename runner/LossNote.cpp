/*
 * Turns a lost or failed test into one line of advice for the error stream. Both public functions
 * start from the test's name, then add commands with the test number filled in. The advice for a
 * loss depends on its cause and, for a signal, on whether a sanitizer runtime is loaded.
 */
#include "LossNote.h"

#include "QueryPairs.h"
#include "TestTimeLimit.h"

#include <cstring>
#include <sstream>

namespace {

// Falls back to the bare number when no query pair has this test.
std::string testName(int test) {
    std::string name = "Test " + std::to_string(test);
    for (const auto& pair : queryPairs) {
        if (pair.test == test) return name + " (" + pair.name + ")";
    }
    return name;
}

std::string seconds(std::chrono::milliseconds duration) {
    std::ostringstream text;
    // Dividing as double keeps fractions: 1500 ms gives "1.5 s", 10000 ms gives "10 s".
    text << static_cast<double>(duration.count()) / 1000 << " s";
    return text.str();
}

}  // namespace

std::string describeLoss(const LostTest& lost, std::chrono::milliseconds limit, bool sanitized) {
    std::ostringstream note;
    std::string explain = "`make explain T=" + std::to_string(lost.test) + "`";
    // The plain explain may not meet what only the sanitizers or the
    // standard library's debug mode stop at; `make sanitize` builds this one.
    std::string sanitizedExplain = "`out/sanitize/explain " + std::to_string(lost.test) + "`";
    note << testName(lost.test);
    const std::string doesNotEnd =
        explain +
        " finds the smallest list on which it does not end (KIT_TEST_TIMEOUT=SECONDS sets another "
        "limit).";
    switch (lost.loss) {
        case Loss::TimeLimit:
            note << " ran past its time limit of " << seconds(limit)
                 << " of CPU time and counts as failed; " << doesNotEnd;
            break;
        case Loss::WallClockBackstop:
            // The note gives the derived backstop, not the limit itself: a limit of 10 s reads as
            // 100 s on the clock.
            note << " was stopped after " << seconds(wallClockBackstop(limit))
                 << " on the clock, before it had used its " << seconds(limit)
                 << " of CPU time (it waits for something, or the machine is too busy to run "
                    "it), and counts as failed; "
                 << doesNotEnd;
            break;
        case Loss::Signal:
            note << " crashed the program with signal " << lost.signal << " ("
                 << strsignal(lost.signal) << ") and counts as failed; ";
            // A sanitized program already had its chance to report, so the note goes straight to
            // the search for the smallest list; a plain one is first sent to the build that can
            // name the line.
            if (sanitized) {
                note << sanitizedExplain << " finds the smallest list on which it crashes.";
            } else {
                note << "`make sanitize` shows the line where it goes wrong.";
            }
            break;
        case Loss::SanitizerReport:
            note << " stopped at the sanitizer's report above and counts as failed; "
                 << sanitizedExplain << " finds the smallest list that stops it.";
            break;
    }
    return note.str();
}

const char* const nextStepVariable = "KIT_NEXT_STEP";

std::string describeNextStep(int test) {
    std::string number = std::to_string(test);
    // 7093 is Tester::VERBOSE_CODE written out as text, so the two must change together.
    return testName(test) + " fails: `out/main " + number +
           " 7093` shows where it goes wrong, `make explain T=" + number + "` the smallest list.";
}
