/*
 * Parses the receipt with one regular expression, and computes a comparison digest by running
 * sha256sum on the file's bytes.
 */
#include "Receipt.h"

#include "RunProgram.h"

#include <fstream>
#include <iterator>
#include <regex>

std::optional<Receipt> receiptOf(const std::string& out) {
    // Static, so the pattern is compiled once. The destination cannot span lines, and the digest
    // must be exactly 64 lowercase hex digits.
    static const std::regex receipt(
        "(?:^|\n)submit: handed in as ([^\n]+), SHA-256 ([0-9a-f]{64})\n$");
    std::smatch match;
    if (!std::regex_search(out, match, receipt)) return std::nullopt;
    return Receipt{match[1], match[2]};
}

std::string sha256sumOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return "";
    // Given on standard input: sha256sum escapes some names it prints.
    ProgramOptions options;
    options.input.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    ProgramResult sum = runProgram({"sha256sum"}, options);
    if (sum.exitCode != 0) return "";
    // The digest ends at the first space; the rest of the line names the input.
    return sum.out.substr(0, sum.out.find(' '));
}
