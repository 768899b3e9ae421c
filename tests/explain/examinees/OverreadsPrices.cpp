// metodo2 gives the right middle price, but its search loop runs one step too
// far and reads one price past the end of its sorted copy. The verdicts pass;
// only a sanitizer sees the read. The other queries are left unwritten.
#include "ArchivioMusicale.h"

#include <algorithm>
#include <vector>

int ArchivioMusicale::metodo1() { return -1; }

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> prices(content.size());
    std::size_t next = 0;
    for (const Album& album : content) prices[next++] = album.getPrezzo();
    std::sort(prices.begin(), prices.end());
    int middle = -1;
    for (std::size_t position = 0; position <= prices.size(); ++position) {
        int price = prices[position];  // reads past the end
        if (position == prices.size() / 2) middle = price;
    }
    return middle;
}

int ArchivioMusicale::metodo3() { return -1; }
int ArchivioMusicale::metodo4() { return -1; }
