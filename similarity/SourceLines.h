// Where code stands in a source as a reader counts it: the line of a byte
// offset, and the line ranges that runs of tokens cover, joined where they
// meet, for showing a pair's matched parts as "lines 12-20".
#pragma once

#include "Tokens.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The lines of a text, from 1: the offset at which each starts.
class SourceLines {
  public:
    explicit SourceLines(const std::string& text);

    std::size_t count() const { return starts.size(); }
    // The line that holds byte `offset`.
    std::size_t lineOf(std::size_t offset) const;

  private:
    std::vector<std::size_t> starts;
};

using LineRange = std::pair<std::size_t, std::size_t>;

// The ranges of lines that the tokens cover, in order, ranges that touch or
// overlap joined.
std::vector<LineRange> coveredLines(const SourceLines& lines, const std::vector<Token>& tokens,
                                    const std::vector<std::uint32_t>& covered);

// "12-20, 31" (an en dash between the ends).
std::string rangesText(const std::vector<LineRange>& ranges);
