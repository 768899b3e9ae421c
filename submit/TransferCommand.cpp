/*
 * Gathers the words of all lines into one list, so a command may be spread over several lines:
 * "scp" and "-q" on two lines make one call. Each line is split, skipped if blank or a comment,
 * checked for quotes and expanded word by word. The first quote ends the parsing.
 */
#include "TransferCommand.h"

#include "Patterns.h"

#include <sstream>

namespace {

constexpr const char* blanks = " \t";

std::vector<std::string> splitAtBlanks(const std::string& line) {
    std::vector<std::string> words;
    std::string::size_type begin = line.find_first_not_of(blanks);
    while (begin != std::string::npos) {
        std::string::size_type end = line.find_first_of(blanks, begin);
        // On the last word `end` may be npos; the length is then huge and substr stops at the end
        // of the line, and the next search finds nothing and ends the loop.
        words.push_back(line.substr(begin, end - begin));
        begin = line.find_first_not_of(blanks, end);
    }
    return words;
}

bool holdsQuote(const std::string& word) { return word.find_first_of("'\"") != std::string::npos; }

}  // namespace

TransferCommand parseTransferCommand(const std::string& content, const std::string& fileName) {
    TransferCommand command;
    std::istringstream lines(content);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::vector<std::string> words = splitAtBlanks(line);
        // Comes before the quote check, so comments may hold quotes. Skipped lines still count in
        // `number`.
        if (words.empty() || words.front().front() == '#') continue;
        for (const auto& word : words) {
            if (holdsQuote(word)) {
                command.problem = fileName + ", line " + std::to_string(number) +
                                  ": a quote would reach the client as it is (the words are "
                                  "split at blanks, and no quote is removed); write them "
                                  "without quotes";
                // Words from before the quote may already be in the result, so callers must look
                // at `problem` first.
                return command;
            }
            std::vector<std::string> expanded = expandPattern(word);
            command.words.insert(command.words.end(), expanded.begin(), expanded.end());
        }
    }
    if (command.words.empty()) command.problem = fileName + " names no transfer program";
    return command;
}
