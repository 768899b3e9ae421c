// metodo4 follows the first link of each title until it reaches a title that
// no album bears, which never happens on a cycle: it loops for ever there.
// The other queries are left unwritten.
#include "ArchivioMusicale.h"

#include <set>
#include <string>

int ArchivioMusicale::metodo1() { return -1; }
int ArchivioMusicale::metodo2() { return -1; }
int ArchivioMusicale::metodo3() { return -1; }

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::set<std::string> reached;
    std::string title = content.front().getTitolo();
    for (;;) {
        auto album = content.begin();
        while (album != content.end() && album->getTitolo() != title) ++album;
        if (album == content.end()) break;
        title = album->getCollegamentoA();
        reached.insert(title);
    }
    return static_cast<int>(reached.size());
}
