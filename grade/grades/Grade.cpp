/*
 * Turns verdicts and signal numbers into the words that reports show, and answers two yes-or-no
 * questions, on a signature and on a grade.
 */
#include "Grade.h"

#include <cstring>

std::string signalName(int number) {
    const char* abbreviation = sigabbrev_np(number);
    // A number with no abbreviation, such as 0, keeps its digits: "signal 0".
    if (abbreviation == nullptr) return "signal " + std::to_string(number);
    return std::string("SIG") + abbreviation;
}

std::string describe(const TestResult& result) {
    switch (result.outcome) {
        case Verdict::Pass:
            return "pass";
        case Verdict::Fail:
            return "fail";
        case Verdict::Timeout:
            return "timeout";
        case Verdict::Crash:
            return "crash (" + signalName(result.signal) + ")";
        case Verdict::NotBuilt:
            break;
    }
    return "not built";
}

bool isBlankSignature(const std::string& signature) {
    // A newline is not among the blanks, so a lone "\n" does not count as blank.
    return signature.find_first_not_of(" \t\r\v\f") == std::string::npos;
}

bool stands(const Grade& grade) { return grade.supersededBy.empty() && !grade.lateRefused; }
