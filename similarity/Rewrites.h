// Rewritings of a function's tokens that change nothing a copier would care
// about, so that two versions of one piece of code compare equal: library
// qualifiers dropped, increments in one spelling, for loops as while loops,
// branches that never run and variables that are never used removed, and
// braces dropped (a block and a single statement read alike).
#pragma once

#include "SourceStructure.h"

// All of the rewritings, in the order that lets each see the others' results.
Items rewritten(const Items& items);

// The single steps, for their tests.
Items withoutNoise(const Items& items);
Items canonicalIncrements(const Items& items);
Items withoutDeadBranches(const Items& items);
Items loopsAsWhile(const Items& items);
Items withoutUnusedDeclarations(const Items& items);
Items withoutBraces(const Items& items);
