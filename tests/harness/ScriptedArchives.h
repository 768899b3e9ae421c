// Stand-ins for both archives' queries, the reference's aggiungi and the data
// set, so that a harness test decides what each side answers, on which albums
// the procedure runs, and sees the order in which the queries were called.
#pragma once

#include "Album.h"

#include <functional>
#include <list>
#include <string>
#include <vector>

using Query = std::function<int(std::list<Album>&)>;

struct Scripts {
    // Query t of each side is studentQueries[t - 1] / referenceQueries[t - 1].
    std::vector<Query> studentQueries;
    std::vector<Query> referenceQueries;
    std::function<bool(std::list<Album>&, Album)> referenceAdd;
    // What the data set holds once a Tester is constructed, unless the test
    // links the exam's own data set instead of ScriptedDataset.cpp.
    std::vector<Album> dataset;
    // One entry a query call: "student 2", "reference 2".
    std::vector<std::string> calls;
};

// The scripts every stand-in reads; reset by resetScripts().
Scripts& scripts();

// Both sides answer the album count less one (-1 when empty), the reference
// appends as the real one does, and the data set is empty.
void resetScripts();

// The number of list albums minus one: agrees on every list, -1 when empty.
int countLessOne(std::list<Album>& albums);
