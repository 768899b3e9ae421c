// The submission's own copy of the reference archive's declaration.
#pragma once

#include "Album.h"

#include <list>

class Solution {
  public:
    bool aggiungi(Album album);
    std::list<Album>& getContent() { return content; }
    int metodo1();
    int metodo2();
    int metodo3();
    int metodo4();

  private:
    std::list<Album> content;
};
