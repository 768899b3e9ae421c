#include "SanitizerReport.h"

#include <cctype>
#include <sstream>
#include <vector>

namespace {

struct Frame {
    std::string function;
    // "file:line" or "file:line:column".
    std::string location;
};

bool startsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

// "path:19" or "path:19:7", the forms of a frame's place in a source.
bool isSourceLocation(const std::string& word) {
    std::size_t colon = word.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == word.size()) return false;
    for (std::size_t i = colon + 1; i < word.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(word[i])) && word[i] != ':') return false;
    }
    return true;
}

// "    #0 0x55d4 in ArchivioMusicale::metodo2() /kit/build/ArchivioMusicale.cpp:19"
std::optional<Frame> parseFrame(const std::string& line) {
    std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos || line[start] != '#') return std::nullopt;
    std::size_t in = line.find(" in ", start);
    std::size_t lastSpace = line.rfind(' ');
    if (in == std::string::npos || lastSpace <= in + 3) return std::nullopt;
    Frame frame{line.substr(in + 4, lastSpace - in - 4), line.substr(lastSpace + 1)};
    if (!isSourceLocation(frame.location)) return std::nullopt;
    return frame;
}

std::string fileOf(const std::string& location) { return location.substr(0, location.find(':')); }

// The innermost frame in the examinee's source: the queries are members of
// ArchivioMusicale, so the first of them names that source; a helper of
// theirs in the same file may lie deeper.
std::optional<Frame> examineesFrame(const std::vector<Frame>& frames) {
    std::string source;
    for (const auto& frame : frames) {
        if (startsWith(frame.function, "ArchivioMusicale::")) {
            source = fileOf(frame.location);
            break;
        }
    }
    for (const auto& frame : frames) {
        if (!source.empty() && fileOf(frame.location) == source) return frame;
    }
    return std::nullopt;
}

// The first word after "AddressSanitizer: " on the line that holds `marker`.
std::string kindAfter(const std::string& line, const std::string& marker) {
    std::istringstream words(line.substr(line.find(marker) + marker.size()));
    std::string kind;
    words >> kind;
    return kind;
}

std::string trimmed(const std::string& text) {
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) return "";
    return text.substr(start, text.find_last_not_of(' ') - start + 1);
}

// The debug mode's report names the check in a paragraph of its own, after
// the function: "In function:", the function's lines, a blank line, then
// "Error: attempt to access an element in an empty container." and its
// continuation lines up to a blank one.
class DebugModeReport {
  public:
    void read(const std::string& line) {
        if (line == "In function:") {
            inFunction = true;
        } else if (inFunction && error.empty() && line.rfind(errorStart, 0) == 0) {
            error = trimmed(line.substr(errorStart.size()));
            inError = true;
        } else if (inError && !trimmed(line).empty()) {
            error += " " + trimmed(line);
        } else {
            inError = false;
        }
    }

    // "attempt to access an element in an empty container", or empty.
    std::string check() const {
        if (!error.empty() && error.back() == '.') return error.substr(0, error.size() - 1);
        return error;
    }

  private:
    const std::string errorStart = "Error: ";
    bool inFunction = false;
    bool inError = false;
    std::string error;
};

}  // namespace

std::optional<std::string> describeSanitizerReport(const std::string& errorOutput) {
    const std::string addressError = "ERROR: AddressSanitizer: ";
    const std::string addressSummary = "SUMMARY: AddressSanitizer: ";
    const std::string undefined = ": runtime error: ";
    std::string what;
    std::string where;
    std::vector<Frame> frames;
    DebugModeReport debugMode;
    std::istringstream lines(errorOutput);
    std::string line;
    while (std::getline(lines, line)) {
        debugMode.read(line);
        if (std::optional<Frame> frame = parseFrame(line)) {
            frames.push_back(*frame);
        } else if (what.empty() && line.find(addressError) != std::string::npos) {
            what = "AddressSanitizer (" + kindAfter(line, addressError) + ")";
        } else if (line.find(addressSummary) != std::string::npos) {
            // The summary names the kind in one word, where the first line
            // may not ("requested allocation size ... exceeds ...").
            what = "AddressSanitizer (" + kindAfter(line, addressSummary) + ")";
        } else if (what.empty() && line.find(undefined) != std::string::npos) {
            std::size_t at = line.find(undefined);
            what = "UndefinedBehaviorSanitizer (" + line.substr(at + undefined.size()) + ")";
            where = line.substr(0, at);
        }
    }
    // The sanitizer reports an abort for its stack; the debug mode's report
    // before it says what the abort is for.
    if (!debugMode.check().empty()) {
        what = "the standard library's debug mode (" + debugMode.check() + ")";
    } else if (what == "AddressSanitizer (ABRT)") {
        what = "an abort (SIGABRT)";
    }
    if (what.empty()) return std::nullopt;
    std::optional<Frame> frame = examineesFrame(frames);
    std::string description = "was stopped by " + what;
    if (frame) return description + " at " + frame->location + " in " + frame->function;
    if (!where.empty()) return description + " at " + where;
    return description;
}
