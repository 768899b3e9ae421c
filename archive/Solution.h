// The reference archive: the same interface as the examinee's archive, with
// the queries whose answers the examinee's must match.
#pragma once

#include "Album.h"

#include <list>

class Solution {
  public:
    bool aggiungi(Album album);
    std::list<Album>& getContent() { return content; }

    // Total price of the albums of the author with the most albums.
    int metodo1();
    // Price at position n/2 of the albums ordered by price, then kind.
    int metodo2();
    // Largest number of titles reachable along links, over all start titles.
    int metodo3();
    // Number of titles reachable along links from the first album's title.
    int metodo4();

  private:
    std::list<Album> content;
};
