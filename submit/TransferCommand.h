// Turns the content of the examinee's transfer-command file into the words of
// a program call, the way a shell treats an unquoted command substitution.
#pragma once

#include <string>
#include <vector>

// Splits the content at blanks, tabs and line breaks and expands each word as
// a pathname pattern. Quotes, dollar signs, semicolons and pipes are ordinary
// characters here.
std::vector<std::string> transferCommandWords(const std::string& content);
