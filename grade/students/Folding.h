// Names compared the way people read them: without accents, capitals or
// punctuation, so that "Nicolò D'Àmico" and "nicolo d amico" are the same words.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The words of a UTF-8 text, each a run of letters and digits, with accents
// removed (canonical decomposition, nonspacing marks dropped) and case folded.
// Bytes that are not UTF-8 read as U+FFFD, which ends a word.
std::vector<std::string> foldedWords(std::string_view text);

// Whether the text is well-formed UTF-8; the first bad byte's offset when not.
std::optional<std::size_t> firstNonUtf8(std::string_view text);

// Whether `words` holds `sequence` as consecutive words.
bool holdsSequence(const std::vector<std::string>& words, const std::vector<std::string>& sequence);

// Whether `a` sorts before `b` in the common order of names (ICU's root
// collation): accents and capitals second to the letters themselves.
bool nameLess(std::string_view a, std::string_view b);
