// Query 1 throws once the archive holds more than 100 albums.
#include "ArchivioMusicale.h"
#include "CorrectQueries.h"

#include <stdexcept>

int ArchivioMusicale::metodo1() {
    if (content.size() > 100) throw std::length_error("list too long");
    return correctMetodo1(content);
}
int ArchivioMusicale::metodo2() { return correctMetodo2(content); }
int ArchivioMusicale::metodo3() { return correctMetodo3(content); }
int ArchivioMusicale::metodo4() { return correctMetodo4(content); }
