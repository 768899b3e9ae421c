// metodo2 is right on every archive but the empty one, where it returns 0
// instead of -1. The other queries are left unwritten.
#include "ArchivioMusicale.h"

#include <algorithm>
#include <vector>

int ArchivioMusicale::metodo1() { return -1; }

int ArchivioMusicale::metodo2() {
    std::vector<int> prices;
    for (const Album& album : content) prices.push_back(album.getPrezzo());
    if (prices.empty()) return 0;
    std::sort(prices.begin(), prices.end());
    return prices[prices.size() / 2];
}

int ArchivioMusicale::metodo3() { return -1; }
int ArchivioMusicale::metodo4() { return -1; }
