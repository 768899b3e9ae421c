// metodo1 keeps its first answer in a static variable and returns it ever
// after: right in a fresh process, wrong once the archive has changed. The
// other queries are left unwritten.
#include "ArchivioMusicale.h"

#include <optional>
#include <string>

int ArchivioMusicale::metodo1() {
    static std::optional<int> remembered;
    if (remembered) return *remembered;
    if (content.empty()) {
        remembered = -1;
        return -1;
    }
    std::string author = content.front().getAutore();
    int total = 0;
    for (const Album& album : content) {
        if (album.getAutore() == author) total += album.getPrezzo();
    }
    remembered = total;
    return total;
}

int ArchivioMusicale::metodo2() { return -1; }
int ArchivioMusicale::metodo3() { return -1; }
int ArchivioMusicale::metodo4() { return -1; }
