// The one reading of a whole-number option, shared by the command lines that
// CLI11 parses.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

// A whole decimal number from `smallest` to `largest`, its leading zeros
// dropped: the library itself would read "010" as octal, "0x10" as hexadecimal.
// `unit` follows "whole number" in the refusal, e.g. " of seconds".
CLI::Validator wholeNumber(int smallest, int largest, const std::string& unit);
