// Pathname expansion of one unquoted word, as the shell does it, so that the
// packager can hand expanded names to programs without running a shell.
#pragma once

#include <string>
#include <vector>

// The existing names that the word matches, in sorted order; the word itself
// when it holds no pattern character or matches nothing.
std::vector<std::string> expandPattern(const std::string& word);
