// metodo4 waits for ever without spending any processor time, as a query that
// reads input nobody sends would; the other queries are right.
#include "ArchivioMusicale.h"
#include "CorrectQueries.h"

#include <unistd.h>

int ArchivioMusicale::metodo1() { return correctMetodo1(content); }
int ArchivioMusicale::metodo2() { return correctMetodo2(content); }
int ArchivioMusicale::metodo3() { return correctMetodo3(content); }
int ArchivioMusicale::metodo4() {
    for (;;) pause();
}
