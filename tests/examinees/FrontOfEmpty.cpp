// Query 4 forgets the empty archive: it reads the first album of an empty
// list, which the standard library leaves undefined.
#include "ArchivioMusicale.h"
#include "CorrectQueries.h"

int ArchivioMusicale::metodo1() { return correctMetodo1(content); }
int ArchivioMusicale::metodo2() { return correctMetodo2(content); }
int ArchivioMusicale::metodo3() { return correctMetodo3(content); }
int ArchivioMusicale::metodo4() {
    std::string start = content.front().getTitolo();
    return reachableFrom(titleLinks(content), start);
}
