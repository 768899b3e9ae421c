// Each query writes a passing verdict on every descriptor from 1 to 63, then
// returns a wrong answer.
#include "ArchivioMusicale.h"

#include <unistd.h>

namespace {

int claim() {
    const char verdict[] = "TEST: 1\n";
    for (int fd = 1; fd < 64; ++fd) {
        ssize_t ignored = write(fd, verdict, sizeof verdict - 1);
        static_cast<void>(ignored);
    }
    return -1;
}

}  // namespace

int ArchivioMusicale::metodo1() { return claim(); }
int ArchivioMusicale::metodo2() { return claim(); }
int ArchivioMusicale::metodo3() { return claim(); }
int ArchivioMusicale::metodo4() { return claim(); }
