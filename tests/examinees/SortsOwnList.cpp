// Query 2 gives the right price but sorts the archive's own list to find it.
#include "ArchivioMusicale.h"
#include "CorrectQueries.h"

#include <iterator>

int ArchivioMusicale::metodo1() { return correctMetodo1(content); }
int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    content.sort([](const Album& a, const Album& b) { return a.getPrezzo() < b.getPrezzo(); });
    return std::next(content.begin(), static_cast<long>(content.size() / 2))->getPrezzo();
}
int ArchivioMusicale::metodo3() { return correctMetodo3(content); }
int ArchivioMusicale::metodo4() { return correctMetodo4(content); }
