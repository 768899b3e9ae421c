// The exam's table from test number to query pair: the examinee's query, the
// reference query of the same number and the query's name. The harness and
// the explain tool both run the tests through it.
#pragma once

#include "ArchivioMusicale.h"
#include "QueryNames.h"
#include "Solution.h"

struct QueryPair {
    int test;
    int (ArchivioMusicale::*student)();
    int (Solution::*reference)();
    const char* name;
};

// Test t runs queryPairs[t - 1].
inline constexpr QueryPair queryPairs[] = {
    {1, &ArchivioMusicale::metodo1, &Solution::metodo1, queryNames[0]},
    {2, &ArchivioMusicale::metodo2, &Solution::metodo2, queryNames[1]},
    {3, &ArchivioMusicale::metodo3, &Solution::metodo3, queryNames[2]},
    {4, &ArchivioMusicale::metodo4, &Solution::metodo4, queryNames[3]},
};
