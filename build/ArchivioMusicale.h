// The examinee's music archive. Its four queries are written in
// ArchivioMusicale.cpp; this declaration is shared unchanged with the kit.
#pragma once

#include "Album.h"

#include <list>

class ArchivioMusicale {
  public:
    // Appends the album at the back of the list; never refuses one.
    bool aggiungi(Album album) {
        content.push_back(std::move(album));
        return true;
    }
    std::list<Album>& getContent() { return content; }

    int metodo1();
    int metodo2();
    int metodo3();
    int metodo4();

  private:
    std::list<Album> content;
};
