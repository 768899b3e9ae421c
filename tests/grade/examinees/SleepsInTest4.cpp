// metodo4 sleeps instead of answering, spending no processor time: only the
// clock's backstop stops it. The other queries are right.
#include "ArchivioMusicale.h"
#include "CorrectQueries.h"

#include <chrono>
#include <thread>

int ArchivioMusicale::metodo1() { return correctMetodo1(content); }
int ArchivioMusicale::metodo2() { return correctMetodo2(content); }
int ArchivioMusicale::metodo3() { return correctMetodo3(content); }
int ArchivioMusicale::metodo4() {
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}
