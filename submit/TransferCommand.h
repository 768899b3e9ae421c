// Turns the content of the examinee's transfer-command file into the words of
// a program call: the client and its first options, split at blanks.
#pragma once

#include <string>
#include <vector>

struct TransferCommand {
    std::vector<std::string> words;
    // Why the content cannot be used, naming the line; empty when it can.
    std::string problem;
};

// Splits every line at blanks and tabs and expands each word as a pathname
// pattern, as a shell treats an unquoted command substitution. Blank lines
// and lines whose first word starts with "#" are left out. Dollar signs,
// semicolons and pipes are ordinary characters; a quote is refused, since no
// quote is ever removed and it would reach the client as it is. `fileName`
// names the file in the problem.
TransferCommand parseTransferCommand(const std::string& content, const std::string& fileName);
