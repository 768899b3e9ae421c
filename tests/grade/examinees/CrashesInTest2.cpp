// An examinee whose metodo2 crashes; the other queries are right.
#include "ArchivioMusicale.h"
#include "CorrectQueries.h"

#include <csignal>

int ArchivioMusicale::metodo1() { return correctMetodo1(content); }
int ArchivioMusicale::metodo2() {
    std::raise(SIGSEGV);
    return correctMetodo2(content);
}
int ArchivioMusicale::metodo3() { return correctMetodo3(content); }
int ArchivioMusicale::metodo4() { return correctMetodo4(content); }
