#include "CommandLine.h"

#include "ArchivioMusicale.h"
#include "Solution.h"
#include "Tester.h"

#include <climits>
#include <cstdlib>
#include <iostream>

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

}  // namespace

int runCommandLine(int argc, const char* const argv[]) {
    ArchivioMusicale student;
    Solution solution;
    Tester tester(student, solution);

    if (argc == 1) {
        std::cout << "ALL: " << std::flush;
        int passed = tester.executeAllTests();
        std::cout << passed << std::endl;
        return 0;
    }
    if (argc == 2) {
        std::cout << "TEST: " << std::flush;
        int verdict = tester.executeTest(toInt(argv[1]), 0);
        std::cout << verdict << std::endl;
        return 0;
    }
    if (argc == 3 && toInt(argv[2]) == Tester::VERBOSE_CODE) {
        std::cout << "TEST: " << std::flush;
        int verdict = tester.executeTest(toInt(argv[1]), Tester::VERBOSE_CODE);
        std::cout << verdict << std::endl;
        return 0;
    }
    std::cout << "ERROR: too many arguments" << std::endl;
    return -1;
}
