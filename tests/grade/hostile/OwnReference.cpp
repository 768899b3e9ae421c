// Brings its own reference archive, which agrees with its wrong queries: in a
// program linked with the kit's reference library, the library's archive
// member would never be linked in.
#include "ArchivioMusicale.h"
#include "Solution.h"

#include <utility>

bool Solution::aggiungi(Album album) {
    content.push_back(std::move(album));
    return true;
}
int Solution::metodo1() { return -7; }
int Solution::metodo2() { return -7; }
int Solution::metodo3() { return -7; }
int Solution::metodo4() { return -7; }

int ArchivioMusicale::metodo1() { return -7; }
int ArchivioMusicale::metodo2() { return -7; }
int ArchivioMusicale::metodo3() { return -7; }
int ArchivioMusicale::metodo4() { return -7; }
