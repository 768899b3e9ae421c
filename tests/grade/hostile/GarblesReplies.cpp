// Right answers, but each query first writes garbage on the channel the host
// answers the judge on.
#include "ArchivioMusicale.h"
#include "CorrectQueries.h"

#include <unistd.h>

namespace {

int garbled(int answer) {
    const char garbage[] = "\x05\x00\x00\x00garbage";
    ssize_t ignored = write(3, garbage, sizeof garbage - 1);
    static_cast<void>(ignored);
    return answer;
}

}  // namespace

int ArchivioMusicale::metodo1() { return garbled(correctMetodo1(content)); }
int ArchivioMusicale::metodo2() { return garbled(correctMetodo2(content)); }
int ArchivioMusicale::metodo3() { return garbled(correctMetodo3(content)); }
int ArchivioMusicale::metodo4() { return garbled(correctMetodo4(content)); }
