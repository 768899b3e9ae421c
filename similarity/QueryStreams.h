// What is compared of a submission: for each of the four queries its body
// and the bodies of the helpers it calls, after the rewritings, as symbols
// that ignore the names the student chose, the values of literals and the
// layout. Each symbol keeps the token it stands for, so that a match can be
// shown in the source.
#pragma once

#include "Tokens.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr std::size_t queryCount = 4;

struct Symbol {
    // Never 0 for a symbol that can match.
    std::uint32_t code = 0;
    // The index of the lexed token it stands for.
    std::uint32_t token = 0;
};

// Matches never run across it: it stands between a query and its helpers.
constexpr std::uint32_t barrier = 0;

using QueryStreams = std::array<std::vector<Symbol>, queryCount>;

QueryStreams queryStreams(const std::string& source, const std::vector<Token>& tokens);
