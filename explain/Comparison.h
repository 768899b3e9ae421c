// One compare as the harness makes it, inside the process that may be lost to
// it: the examinee's query first, then the reference's, then the two lists.
#pragma once

#include "Album.h"
#include "ArchivioMusicale.h"
#include "Outcome.h"
#include "QueryPairs.h"
#include "Solution.h"

#include <vector>

// Calls both queries of `pair` on the archives as they are and judges the
// results and the contents the way the harness does. Runs the examinee's
// code, so it belongs in a child process.
Outcome compareQueries(const QueryPair& pair, ArchivioMusicale& student, Solution& reference);

// The reference's answer on `albums`: safe anywhere, unlike the examinee's.
int referenceResultOn(const QueryPair& pair, const std::vector<Album>& albums);

// Loads both archives with `albums`, then compares once.
Outcome compareOn(const QueryPair& pair, const std::vector<Album>& albums);
