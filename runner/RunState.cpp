/*
 * Writes the progress of a run as one line of words and reads it back strictly. The first word is
 * the passed count, an optional "f" word follows, then one word for each lost test. Parsing
 * refuses the whole text at the first word that does not fit, so a caller gets a complete state or
 * none.
 */
#include "RunState.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

const char* const runStateVariable = "KIT_RUNNER_RESUME";

// `slot` needs room for longestCause + 1 characters. Signal 11 becomes "11", signal 6 just "6".
void writeCause(char* slot, Loss loss, int signal) {
    if (loss == Loss::TimeLimit) {
        *slot++ = 't';
    } else if (loss == Loss::WallClockBackstop) {
        *slot++ = 'w';
    } else if (loss == Loss::SanitizerReport) {
        *slot++ = 's';
    } else {
        // Signal numbers stay below 100 on every system the kit runs on.
        if (signal >= 10) *slot++ = static_cast<char>('0' + signal / 10 % 10);
        *slot++ = static_cast<char>('0' + signal % 10);
    }
    *slot = '\0';
}

std::string formatRunState(const RunState& state) {
    std::string text = std::to_string(state.passed);
    if (state.firstFailed != 0) text += " f" + std::to_string(state.firstFailed);
    for (const auto& lost : state.lost) {
        char cause[longestCause + 1];
        writeCause(cause, lost.loss, lost.signal);
        text += " " + std::to_string(lost.test) + ":" + cause;
    }
    return text;
}

namespace {

std::optional<int> smallNumber(const std::string& text) {
    // Two digits at most, so 99 is the largest number read back and atoi cannot overflow.
    if (text.empty() || text.size() > 2) return std::nullopt;
    for (char digit : text) {
        // isdigit is undefined for negative values, which a plain char may hold.
        if (!std::isdigit(static_cast<unsigned char>(digit))) return std::nullopt;
    }
    return std::atoi(text.c_str());
}

std::optional<LostTest> parseLostTest(const std::string& word) {
    std::size_t colon = word.find(':');
    if (colon == std::string::npos) return std::nullopt;
    std::optional<int> test = smallNumber(word.substr(0, colon));
    std::string cause = word.substr(colon + 1);
    if (!test) return std::nullopt;
    if (cause == "t") return LostTest{*test, Loss::TimeLimit, 0};
    if (cause == "w") return LostTest{*test, Loss::WallClockBackstop, 0};
    if (cause == "s") return LostTest{*test, Loss::SanitizerReport, 0};
    std::optional<int> signal = smallNumber(cause);
    // 0 is no signal number, so "2:0" is refused.
    if (!signal || *signal == 0) return std::nullopt;
    return LostTest{*test, Loss::Signal, *signal};
}

}  // namespace

std::optional<RunState> parseRunState(const std::string& text) {
    std::istringstream words(text);
    std::string word;
    if (!(words >> word)) return std::nullopt;
    std::optional<int> passed = smallNumber(word);
    if (!passed) return std::nullopt;
    RunState state;
    state.passed = *passed;
    while (words >> word) {
        // The "f" word counts only once and before any lost test; a later one falls through to
        // parseLostTest, which refuses it for want of a colon. "3 f1 2:11" gives passed 3,
        // firstFailed 1 and test 2 lost to signal 11.
        if (word[0] == 'f' && state.firstFailed == 0 && state.lost.empty()) {
            std::optional<int> test = smallNumber(word.substr(1));
            if (!test || *test == 0) return std::nullopt;
            state.firstFailed = *test;
            continue;
        }
        std::optional<LostTest> lost = parseLostTest(word);
        if (!lost) return std::nullopt;
        state.lost.push_back(*lost);
    }
    // A resumed run takes the last lost test to find where to go on, so a state without one is
    // refused.
    if (state.lost.empty()) return std::nullopt;
    return state;
}
