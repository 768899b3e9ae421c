// metodo1 recurses without end and overflows the stack; the other queries
// are right.
#include "ArchivioMusicale.h"
#include "CorrectQueries.h"

namespace {

int deeper(int depth) {
    if (depth < 0) return 0;
    return deeper(depth + 1) + 1;
}

}  // namespace

int ArchivioMusicale::metodo1() { return deeper(0); }
int ArchivioMusicale::metodo2() { return correctMetodo2(content); }
int ArchivioMusicale::metodo3() { return correctMetodo3(content); }
int ArchivioMusicale::metodo4() { return correctMetodo4(content); }
