// What the explain tool prints for a person: the verdict, where the procedure
// first failed, the smallest failing list with both queries' answers on it,
// and a snippet that rebuilds that list in a scratch main.
#pragma once

#include "Album.h"
#include "Outcome.h"
#include "QueryPairs.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

void printPass(std::ostream& out, const QueryPair& pair, std::size_t compares);

// The test, the failing step and the kind of failure.
void printFailure(std::ostream& out, const QueryPair& pair, const std::string& where,
                  FailureKind kind);

void printReducing(std::ostream& out, std::size_t albums);

// The smallest list, out of `from` albums, and what the queries do on it.
void printSmallest(std::ostream& out, const QueryPair& pair, const std::vector<Album>& smallest,
                   std::size_t from, const Outcome& outcome);

// The failing step's list fails no longer, or otherwise, in a fresh process:
// says what may decide the query's answer besides its list, and how to tell
// (`sanitized`: this program stops at memory that is not the query's
// already), then shows that list and what the procedure saw on it.
void printNotAlone(std::ostream& out, const QueryPair& pair, const std::vector<Album>& albums,
                   const Outcome& seen, const Outcome& alone, bool sanitized);

void printSnippet(std::ostream& out, const QueryPair& pair, const std::vector<Album>& albums,
                  const Outcome& outcome);

// The one command that builds the snippet, saved in a scratch main, against
// the examinee's source and runs it.
void printScratchBuild(std::ostream& out, const std::string& command);
