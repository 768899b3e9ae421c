#include "CommandLine.h"

#include "ArchivioMusicale.h"
#include "ExamineeProgram.h"
#include "LossNote.h"
#include "RunState.h"
#include "SanitizerRuntime.h"
#include "Solution.h"
#include "TestWatch.h"
#include "Tester.h"

#include <climits>
#include <cstdlib>
#include <iostream>
#include <optional>

namespace {

// The atoi rule (leading blanks, a sign, digits up to the first other
// character, 0 when there is no number), but a number outside the range of
// int saturates instead of wrapping round to a valid test number.
int toInt(const char* text) {
    long value = std::strtol(text, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// The run so far, when this copy of the runner was started by the one before
// it after a lost test; it is taken out of the environment, which the
// examinee's code then sees as the first copy saw it.
std::optional<RunState> takeRunState() {
    const char* text = std::getenv(runStateVariable);
    if (text == nullptr) return std::nullopt;
    std::optional<RunState> state = parseRunState(text);
    unsetenv(runStateVariable);
    return state;
}

// A run of one test or of all: the watch over each test, the run so far, and
// the notes on the lost tests that end it.
class TestRun {
  public:
    TestRun(const char* const argv[], const ProgramBuild& build)
        : earlier(takeRunState()),
          setting(readTimeLimit()),
          watch(argv, earlier.value_or(RunState{}), setting.limit) {
        if (earlier) return;
        warnIfOlderThanSource(std::cerr, build, argv[0]);
        if (!setting.problem.empty()) std::cerr << setting.problem << std::endl;
    }

    // Whether this copy started after a lost test, and which test that was.
    bool resumed() const { return earlier.has_value(); }
    int lastLost() const { return earlier->lost.back().test; }
    int passedBefore() const { return earlier ? earlier->passed : 0; }

    int runTest(Tester& tester, int test, int parameter) {
        return watch.run(test, [&] { return tester.executeTest(test, parameter); });
    }

    void writeNotes() const {
        if (!earlier) return;
        for (const auto& lost : earlier->lost) {
            std::cerr << describeLoss(lost, setting.limit, sanitizerRuntimeLoaded()) << std::endl;
        }
    }

    // The runner on its own writes nothing more; `make run` asks for it.
    void writeNextStep() const {
        const char* asked = std::getenv(nextStepVariable);
        int test = watch.runSoFar().firstFailed;
        if (asked == nullptr || asked[0] == '\0' || test == 0) return;
        std::cerr << describeNextStep(test) << std::endl;
    }

  private:
    std::optional<RunState> earlier;
    TimeLimitSetting setting;
    TestWatch watch;
};

int runAllTests(Tester& tester, TestRun& run) {
    int first = 1;
    if (run.resumed()) {
        // The verdict of the test that ended the copy before this one.
        std::cout << 0 << std::flush;
        first = run.lastLost() + 1;
    } else {
        std::cout << "ALL: " << std::flush;
    }
    setVerdictLineOpen(true);
    int passed =
        tester.executeAllTests(first, [&](int test) { return run.runTest(tester, test, 0); });
    setVerdictLineOpen(false);
    std::cout << run.passedBefore() + passed << std::endl;
    run.writeNotes();
    run.writeNextStep();
    return 0;
}

int runOneTest(Tester& tester, TestRun& run, int test, int parameter) {
    if (!run.resumed()) {
        std::cout << "TEST: " << std::flush;
        // In verbose mode the opening banner has ended the line.
        setVerdictLineOpen(parameter != Tester::VERBOSE_CODE);
        int verdict = run.runTest(tester, test, parameter);
        setVerdictLineOpen(false);
        std::cout << verdict << std::endl;
        return 0;
    }
    std::cout << 0 << std::endl;
    run.writeNotes();
    return 0;
}

}  // namespace

int runCommandLine(int argc, const char* const argv[], const ProgramBuild& build) {
    ArchivioMusicale student;
    Solution solution;
    Tester tester(student, solution);

    if (argc == 1) {
        TestRun run(argv, build);
        return runAllTests(tester, run);
    }
    if (argc == 2) {
        TestRun run(argv, build);
        return runOneTest(tester, run, toInt(argv[1]), 0);
    }
    if (argc == 3 && toInt(argv[2]) == Tester::VERBOSE_CODE) {
        TestRun run(argv, build);
        return runOneTest(tester, run, toInt(argv[1]), Tester::VERBOSE_CODE);
    }
    std::cout << "ERROR: too many arguments" << std::endl;
    return -1;
}
