// A loop nest that sorts a sequence by hand (bubble, selection, insertion):
// it moves the sequence's elements among themselves, compares them, and
// changes nothing else but its own counters and flags.
#pragma once

#include "SyntaxTree.h"

#include <cstdint>
#include <functional>

// The node of the sequence that the loop at `loop` sorts, or -1.
// `callsHelper` says whether a call names a function of the source itself,
// which may do anything.
std::int64_t handSortedSequence(const SyntaxTree& tree, std::uint32_t loop,
                                const std::function<bool(const SyntaxNode&)>& callsHelper);
