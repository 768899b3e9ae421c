// The four reference queries written out literally, one scan of the whole
// list per album and per title taken off the stack: slow and plainly right,
// the oracle that the fast reference is checked and measured against.
#pragma once

#include "Album.h"

#include <list>
#include <string>

namespace literal {

// Total price of the albums of the author with the most albums; on a tie the
// author whose first album comes earliest. -1 for an empty list.
int metodo1(const std::list<Album>& albums);
// Price at position n/2 of the albums sorted by price, then kind. -1 for an
// empty list.
int metodo2(const std::list<Album>& albums);
// Largest reachableTitles over the titles of all albums. -1 for an empty list.
int metodo3(const std::list<Album>& albums);
// reachableTitles from the first album's title. -1 for an empty list.
int metodo4(const std::list<Album>& albums);

// Number of titles that end a chain of one or more links from `start`.
int reachableTitles(const std::list<Album>& albums, const std::string& start);

}  // namespace literal
