// Writes a string as a C++ string literal that yields the very same bytes,
// for the code snippets the explain tool prints.
#pragma once

#include <string>

// "\"o\"" for o; quotes and backslashes escaped; every byte outside printable
// ASCII as a three-digit octal escape, which never swallows a following digit.
std::string cppStringLiteral(const std::string& text);
