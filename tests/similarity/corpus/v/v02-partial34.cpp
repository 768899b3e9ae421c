/*
 * Computes four figures from the albums in content: the total price of the author with the most
 * albums, the median price, and the number of titles reached by following links, from the best
 * start or from the first album. The two price queries read the list directly. The two link
 * queries first flatten it into a Table and hand that to visitCount. All four return -1 for an
 * empty list.
 */
#include "ArchivioMusicale.h"

#include <cstddef>
#include <string>
#include <vector>

// The tie-break on getTipo orders albums of equal price and cannot change the price that metodo2
// returns.
static bool cheaper(const Album& x, const Album& y) {
    if (x.getPrezzo() != y.getPrezzo()) return x.getPrezzo() < y.getPrezzo();
    return x.getTipo() < y.getTipo();
}

int ArchivioMusicale::metodo1() {
    if (content.size() == 0) return -1;
    std::string winnerName = "";
    int winnerAlbums = -1;
    int winnerTotal = 0;
    std::list<Album>::iterator outer = content.begin();
    for (; outer != content.end(); ++outer) {
        int albumsHere = 0;
        int totalHere = 0;
        std::list<Album>::iterator inner = content.begin();
        for (; inner != content.end(); ++inner) {
            if (inner->getAutore() == outer->getAutore()) {
                albumsHere = albumsHere + 1;
                totalHere = totalHere + inner->getPrezzo();
            }
        }
        // Strict comparison leaves a tie with the author met earlier; the start value of -1 lets
        // the first album win at once.
        if (winnerAlbums < albumsHere) {
            winnerAlbums = albumsHere;
            winnerName = outer->getAutore();
            winnerTotal = totalHere;
        }
    }
    return winnerTotal;
}

int ArchivioMusicale::metodo2() {
    if (content.size() == 0) return -1;
    // Sorting a copy keeps the order of content, on which metodo4 depends for its starting title.
    std::list<Album> copyOfAll = content;
    copyOfAll.sort(cheaper);
    // Picks the upper middle: prices 10, 10, 20, 30 give index 2, so 20.
    std::size_t middle = copyOfAll.size() >> 1;
    std::list<Album>::iterator walker = copyOfAll.begin();
    while (middle > 0) {
        ++walker;
        --middle;
    }
    return walker->getPrezzo();
}

namespace {

// Parallel columns: tails[i] is the link of the album titled heads[i], so both must grow together.
struct Table {
    std::vector<std::string> heads;
    std::vector<std::string> tails;
};

Table tabulate(const std::list<Album>& lst) {
    Table tb;
    for (const Album& al : lst) {
        tb.heads.push_back(al.getTitolo());
        tb.tails.push_back(al.getCollegamentoA());
    }
    return tb;
}

// one hop deeper per round; a name is flagged at its first album slot, or in
// a side list when no album carries it
int visitCount(const Table& tb, const std::string& s) {
    const std::size_t m = tb.heads.size();
    std::vector<bool> slotFlag(m, false);
    std::vector<std::string> strays;
    std::vector<std::string> ring{s};
    // The start is not counted unless a link leads back to it: with A->B and B->A, starting from A
    // gives 2.
    int tally = 0;
    while (!ring.empty()) {
        std::vector<std::string> outer;
        for (std::size_t r = 0; r < ring.size(); ++r) {
            for (std::size_t i = 0; i < m; ++i) {
                if (tb.heads[i] != ring[r]) continue;
                const std::string& dst = tb.tails[i];
                std::size_t at = 0;
                while (at < m && tb.heads[at] != dst) ++at;
                if (at == m) {
                    bool stray = false;
                    for (std::size_t e = 0; e < strays.size(); ++e)
                        if (strays[e] == dst) stray = true;
                    if (stray) continue;
                    // A stray counts once, then matches no head in the next round and so leads
                    // nowhere.
                    strays.push_back(dst);
                } else if (slotFlag[at]) {
                    continue;
                } else {
                    slotFlag[at] = true;
                }
                ++tally;
                outer.push_back(dst);
            }
        }
        ring = outer;
    }
    return tally;
}

}  // namespace

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    const Table tb = tabulate(content);
    return visitCount(tb, tb.heads.front());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    const Table tb = tabulate(content);
    int peak = 0;
    for (const std::string& h : tb.heads) {
        const int c = visitCount(tb, h);
        if (c > peak) peak = c;
    }
    return peak;
}
