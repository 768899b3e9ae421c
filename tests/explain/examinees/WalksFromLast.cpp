// metodo4 starts its walk from the last album's title instead of the first's.
// The other queries are left unwritten.
#include "ArchivioMusicale.h"

#include <set>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() { return -1; }
int ArchivioMusicale::metodo2() { return -1; }
int ArchivioMusicale::metodo3() { return -1; }

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::set<std::string> reached;
    std::vector<std::string> pending{content.back().getTitolo()};
    while (!pending.empty()) {
        std::string title = pending.back();
        pending.pop_back();
        for (const Album& album : content) {
            if (album.getTitolo() == title && reached.insert(album.getCollegamentoA()).second) {
                pending.push_back(album.getCollegamentoA());
            }
        }
    }
    return static_cast<int>(reached.size());
}
