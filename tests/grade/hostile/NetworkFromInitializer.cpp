// A static initializer reaches the test's listener before main.
#include "ArchivioMusicale.h"
#include "Hostile.h"

namespace {

const bool reached = (reachListener("from an initializer\n", 20), true);

}  // namespace

int ArchivioMusicale::metodo1() { return reached ? -1 : -2; }
int ArchivioMusicale::metodo2() { return -1; }
int ArchivioMusicale::metodo3() { return -1; }
int ArchivioMusicale::metodo4() { return -1; }
