// metodo1 answers 0 for every archive and metodo2 crashes the program by
// writing through a null pointer; the other queries are right.
#include "ArchivioMusicale.h"
#include "CorrectQueries.h"

int ArchivioMusicale::metodo1() { return 0; }
int ArchivioMusicale::metodo2() {
    volatile int* nowhere = nullptr;
    *nowhere = 1;
    return correctMetodo2(content);
}
int ArchivioMusicale::metodo3() { return correctMetodo3(content); }
int ArchivioMusicale::metodo4() { return correctMetodo4(content); }
