// Throws a message of nearly 16 MiB, as much as one message to the judge may
// hold, from every query.
#include "ArchivioMusicale.h"

#include <stdexcept>
#include <string>

namespace {

[[noreturn]] void shout() {
    throw std::runtime_error(std::string((std::size_t{16} << 20) - 64, '<'));
}

}  // namespace

int ArchivioMusicale::metodo1() { shout(); }
int ArchivioMusicale::metodo2() { shout(); }
int ArchivioMusicale::metodo3() { shout(); }
int ArchivioMusicale::metodo4() { shout(); }
