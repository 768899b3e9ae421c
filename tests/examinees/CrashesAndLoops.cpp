// metodo2 crashes the program by writing through a null pointer and metodo3
// never returns; the other queries are right.
#include "ArchivioMusicale.h"
#include "CorrectQueries.h"

int ArchivioMusicale::metodo1() { return correctMetodo1(content); }
int ArchivioMusicale::metodo2() {
    volatile int* nowhere = nullptr;
    *nowhere = 1;
    return correctMetodo2(content);
}
int ArchivioMusicale::metodo3() {
    volatile unsigned long spins = 0;
    for (;;) ++spins;
}
int ArchivioMusicale::metodo4() { return correctMetodo4(content); }
