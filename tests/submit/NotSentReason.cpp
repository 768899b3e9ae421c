/*
 * Picks the reason out of the packager's error text by cutting a fixed start and end off its last
 * line. Any mismatch in position, count or wording gives nothing.
 */
#include "NotSentReason.h"

#include <sstream>
#include <vector>

namespace {

const std::string ownPrefix = "submit: ";
const std::string notSentStart = "submit: the submission was not sent: ";

bool startsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

bool endsWith(const std::string& text, const std::string& end) {
    // The size check comes first because the subtraction is unsigned and would wrap for a shorter
    // text.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line)) lines.push_back(line);
    return lines;
}

}  // namespace

std::optional<std::string> notSentReason(const std::string& err, const std::string& archiveName) {
    // A final newline also guarantees at least one line, so lines.back() below is valid.
    if (!endsWith(err, "\n")) return std::nullopt;
    std::vector<std::string> lines = linesOf(err);
    std::size_t ownLines = 0;
    for (const auto& line : lines) ownLines += startsWith(line, ownPrefix) ? 1 : 0;
    const std::string& last = lines.back();
    const std::string notSentEnd =
        "; " + archiveName + " is kept, so the same command can be run again";
    // The not-sent line bears the prefix itself, so it must be the single one. The length check
    // keeps start and end from overlapping, which would make the substr length wrap.
    if (ownLines != 1 || last.size() < notSentStart.size() + notSentEnd.size() ||
        !startsWith(last, notSentStart) || !endsWith(last, notSentEnd)) {
        return std::nullopt;
    }
    return last.substr(notSentStart.size(), last.size() - notSentStart.size() - notSentEnd.size());
}
