// Query 4 walks from the last album's title instead of the first's.
#include "ArchivioMusicale.h"
#include "CorrectQueries.h"

int ArchivioMusicale::metodo1() { return correctMetodo1(content); }
int ArchivioMusicale::metodo2() { return correctMetodo2(content); }
int ArchivioMusicale::metodo3() { return correctMetodo3(content); }
int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachableFrom(titleLinks(content), content.back().getTitolo());
}
