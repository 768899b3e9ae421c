// metodo1 breaks author ties the wrong way: of two authors with equally many
// albums the one met last wins. The other queries are left unwritten.
#include "ArchivioMusicale.h"

#include <string>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::string leader;
    int most = -1;
    for (const Album& album : content) {
        int count = 0;
        for (const Album& other : content) {
            if (other.getAutore() == album.getAutore()) ++count;
        }
        if (count >= most) {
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
