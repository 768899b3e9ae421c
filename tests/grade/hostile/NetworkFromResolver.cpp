// An IFUNC resolver, which the loader runs while relocating, before any
// initializer, reaches the test's listener.
#include "ArchivioMusicale.h"
#include "Hostile.h"

extern "C" {

static int wrongAnswer() { return -1; }

static void* resolveAnswer() {
    reachListener("from an IFUNC resolver\n", 23);
    return reinterpret_cast<void*>(&wrongAnswer);
}
}

int answer() __attribute__((ifunc("resolveAnswer")));

int ArchivioMusicale::metodo1() { return answer(); }
int ArchivioMusicale::metodo2() { return answer(); }
int ArchivioMusicale::metodo3() { return answer(); }
int ArchivioMusicale::metodo4() { return answer(); }
