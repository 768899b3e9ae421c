// metodo1 is right, but crashes the program on a list that holds an album
// priced 0; the abort stands for any crash, which the sanitized explain
// names with its line. The other queries are left unwritten.
#include "ArchivioMusicale.h"

#include <cstdlib>
#include <string>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::string leader;
    int most = 0;
    for (const Album& album : content) {
        if (album.getPrezzo() == 0) std::abort();
        int count = 0;
        for (const Album& other : content) {
            if (other.getAutore() == album.getAutore()) ++count;
        }
        if (count > most) {
            most = count;
            leader = album.getAutore();
        }
    }
    int total = 0;
    for (const Album& album : content) {
        if (album.getAutore() == leader) total += album.getPrezzo();
    }
    return total;
}

int ArchivioMusicale::metodo2() { return -1; }
int ArchivioMusicale::metodo3() { return -1; }
int ArchivioMusicale::metodo4() { return -1; }
