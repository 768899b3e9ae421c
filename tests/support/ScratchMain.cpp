/*
 * Finds the scratch main in explain's printed text by two fixed headings, and turns it back into a
 * source file and a command. The headings must match the printed wording exactly, line end
 * included, since they are searched for as whole strings. Text under a heading belongs to it only
 * while it is indented by four spaces.
 */
#include "ScratchMain.h"

#include <fstream>
#include <sstream>

namespace {

const std::string pasteLine =
    "Paste into a scratch main (with #include <iostream> and #include \"ArchivioMusicale.h\"):\n";
const std::string commandLine =
    "Saved as scratch.cpp in the kit's folder, it builds against your source and runs with:\n";
const std::string indent = "    ";

}  // namespace

std::optional<ScratchMain> scratchMainIn(const std::string& explainOutput) {
    std::size_t paste = explainOutput.find(pasteLine);
    std::size_t command = explainOutput.find(commandLine);
    if (paste == std::string::npos || command == std::string::npos || command < paste) {
        return std::nullopt;
    }
    ScratchMain scratch;
    // Collection stops at the first line without the indent; collected lines keep theirs, which
    // suits the body of main.
    std::istringstream lines(explainOutput.substr(paste + pasteLine.size()));
    std::string line;
    while (std::getline(lines, line) && line.rfind(indent, 0) == 0) scratch.lines += line + "\n";
    std::string rest = explainOutput.substr(command + commandLine.size());
    if (rest.rfind(indent, 0) != 0 || rest.find('\n') == std::string::npos) return std::nullopt;
    // The indent is dropped and the line end left out: for "    make x\n" the newline is at 10, so
    // 10 - 4 = 6 characters remain, "make x".
    scratch.command = rest.substr(indent.size(), rest.find('\n') - indent.size());
    return scratch;
}

std::string withoutScratchCommand(const std::string& explainOutput) {
    std::size_t command = explainOutput.find(commandLine);
    if (command == std::string::npos) return explainOutput;
    // The search starts past the heading's own newline, so it finds the end of the command line;
    // without one, everything from the heading on is dropped.
    std::size_t end = explainOutput.find('\n', command + commandLine.size());
    std::string rest = end == std::string::npos ? "" : explainOutput.substr(end + 1);
    return explainOutput.substr(0, command) + rest;
}

void writeScratchSource(const std::filesystem::path& folder, const ScratchMain& scratch) {
    std::ofstream(folder / "scratch.cpp") << "#include <iostream>\n"
                                          << "#include \"ArchivioMusicale.h\"\n\n"
                                          << "int main() {\n"
                                          << scratch.lines << "}\n";
}
