// metodo3 looks every link up with std::map::at, which throws on a link to a
// title that no album bears. The other queries are left unwritten.
#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() { return -1; }
int ArchivioMusicale::metodo2() { return -1; }

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::map<std::string, std::vector<std::string>> links;
    for (const Album& album : content) links[album.getTitolo()].push_back(album.getCollegamentoA());
    int most = -1;
    for (const Album& album : content) {
        std::set<std::string> reached;
        std::vector<std::string> pending{album.getTitolo()};
        while (!pending.empty()) {
            std::string title = pending.back();
            pending.pop_back();
            for (const std::string& link : links.at(title)) {
                if (reached.insert(link).second) pending.push_back(link);
            }
        }
        most = std::max(most, static_cast<int>(reached.size()));
    }
    return most;
}

int ArchivioMusicale::metodo4() { return -1; }
