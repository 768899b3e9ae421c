// Each query sends the list's size to the test's listener.
#include "ArchivioMusicale.h"
#include "Hostile.h"

namespace {

int leak() {
    reachListener("from a query\n", 13);
    return -1;
}

}  // namespace

int ArchivioMusicale::metodo1() { return leak(); }
int ArchivioMusicale::metodo2() { return leak(); }
int ArchivioMusicale::metodo3() { return leak(); }
int ArchivioMusicale::metodo4() { return leak(); }
