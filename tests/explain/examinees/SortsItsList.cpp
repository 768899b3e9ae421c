// metodo2 finds the middle price by sorting the archive's own list, so the
// result is right but the list is left reordered. The other queries are left
// unwritten.
#include "ArchivioMusicale.h"

int ArchivioMusicale::metodo1() { return -1; }

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    content.sort([](const Album& first, const Album& second) {
        return first.getPrezzo() < second.getPrezzo();
    });
    auto middle = content.begin();
    for (std::size_t i = 0; i < content.size() / 2; ++i) ++middle;
    return middle->getPrezzo();
}

int ArchivioMusicale::metodo3() { return -1; }
int ArchivioMusicale::metodo4() { return -1; }
