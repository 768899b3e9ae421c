#include "TransferCommand.h"

#include "Patterns.h"

namespace {

constexpr const char* separators = " \t\n";

std::vector<std::string> splitAtSeparators(const std::string& content) {
    std::vector<std::string> words;
    std::string::size_type begin = content.find_first_not_of(separators);
    while (begin != std::string::npos) {
        std::string::size_type end = content.find_first_of(separators, begin);
        words.push_back(content.substr(begin, end - begin));
        begin = content.find_first_not_of(separators, end);
    }
    return words;
}

}  // namespace

std::vector<std::string> transferCommandWords(const std::string& content) {
    std::vector<std::string> words;
    for (const auto& word : splitAtSeparators(content)) {
        std::vector<std::string> expanded = expandPattern(word);
        words.insert(words.end(), expanded.begin(), expanded.end());
    }
    return words;
}
