/*
 * Judges the first line of a signature in two stages: it is compared word by word with the
 * README's example, then searched for the examiner's pattern. The first stage that refuses
 * supplies both the reason and the advice; no value means the line is accepted.
 */
#include "SignatureCheck.h"

#include <iostream>
#include <regex>
#include <vector>

namespace {

// A signature is shown back at most this long.
constexpr std::size_t shownLength = 120;

// The words of the line in lower case: letters and digits, the rest separates.
std::vector<std::string> asciiWords(const std::string& line) {
    // The last element is the word being built, so the list starts with one empty word. "Mario
    // Rossi, 123456." gives mario, rossi, 123456: a run of separators opens one new word, and the
    // empty one left by the final dot is dropped.
    std::vector<std::string> words(1);
    for (char c : line) {
        bool letter = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
            letter = true;
        }
        if (letter) {
            words.back() += c;
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

bool isReadmeExample(const std::string& line) {
    // The whole list must be equal, so one more word or another number makes it a different
    // signature.
    return asciiWords(line) == std::vector<std::string>{"mario", "rossi", "123456"};
}

std::string shown(const std::string& line) {
    return line.size() > shownLength ? line.substr(0, shownLength) + "..." : line;
}

}  // namespace

std::optional<RefusedSignature> refusedSignature(const std::string& firstLine,
                                                 const std::string& pattern) {
    // Comes before the pattern, which the example could well match or which may be empty.
    if (isReadmeExample(firstLine)) {
        return RefusedSignature{
            "the README's example signature (" + shown(firstLine) + ") instead of yours",
            "run it again with a signature command that prints your own name and student "
            "number: SIGNATURE='echo YOUR NAME YOUR NUMBER' with yours in their place"};
    }
    if (pattern.empty()) return std::nullopt;
    try {
        // A match anywhere is enough: [0-9]{6} accepts "Mario Rossi 123456".
        if (std::regex_search(firstLine, std::regex(pattern))) return std::nullopt;
    } catch (const std::regex_error&) {
        // The examiner's mistake, not the examinee's: the hand-in stands.
        std::cerr << "submit: the kit's signature pattern " << pattern
                  << " is no regular expression, so the signature was not checked against it\n";
        return std::nullopt;
    }
    return RefusedSignature{
        "a signature that does not fit the examiner's pattern " + pattern + " (" +
            shown(firstLine) + ")",
        "run it again with a signature command whose first line fits it, such as your name and "
        "student number"};
}
