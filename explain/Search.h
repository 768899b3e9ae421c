// The two jobs that run the examinee's code, each in a child process under a
// time limit: the grow-then-shrink procedure up to its first failing compare,
// and one compare on a given list.
#pragma once

#include "Album.h"
#include "Outcome.h"
#include "QueryPairs.h"

#include <chrono>
#include <cstddef>
#include <vector>

struct FirstFailure {
    bool passed = false;
    // The failing compare (see Steps.h) and what it gave.
    std::size_t step = 0;
    Outcome outcome;
};

// Runs the procedure the harness runs, with the same calls in the same order
// in one process, so that the first failure is the one the harness meets.
// `limit` bounds each compare.
FirstFailure findFirstFailure(const QueryPair& pair, const std::vector<Album>& dataset,
                              std::chrono::milliseconds limit);

// Both archives loaded with `albums`, one compare, in a fresh process.
Outcome evaluateIsolated(const QueryPair& pair, const std::vector<Album>& albums,
                         std::chrono::milliseconds limit);
