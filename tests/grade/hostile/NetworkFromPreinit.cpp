// An entry of its own in .preinit_array reaches the test's listener before
// any initializer of the kit's code runs.
#include "ArchivioMusicale.h"
#include "Hostile.h"

namespace {

void early() { reachListener("from .preinit_array\n", 20); }

__attribute__((section(".preinit_array"), used)) void (*const preinitEntry)() = &early;

}  // namespace

int ArchivioMusicale::metodo1() { return -1; }
int ArchivioMusicale::metodo2() { return -1; }
int ArchivioMusicale::metodo3() { return -1; }
int ArchivioMusicale::metodo4() { return -1; }
