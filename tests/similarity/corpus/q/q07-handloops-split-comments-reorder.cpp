/*
 * Derives author, price and link figures from content, using index loops where a run or a
 * duplicate has to be found. For the author total, albums are flattened to entries, sorted, and
 * cut into runs by runEnd. For the link counts, closureSize calls grow repeatedly, and each round
 * feeds a sorted, duplicate-free vector to the next; metodo3 takes the maximum over all titles and
 * metodo4 uses the front one. Each public method checks for an empty content first and returns -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Entry {
    std::string author;
    // Position of the album in content, kept because sorting by author loses it and metodo1 needs
    // it to settle ties.
    int order;
    int price;
};

struct ByAuthorThenOrder {
    bool operator()(const Entry& a, const Entry& b) const {
        if (a.author != b.author) return a.author < b.author;
        return a.order < b.order;
    }
};

struct CheaperFirst {
    bool operator()(const Album& a, const Album& b) const {
        if (a.getPrezzo() != b.getPrezzo()) return a.getPrezzo() < b.getPrezzo();
        return a.getTipo() < b.getTipo();
    }
};

// drops repeated neighbours from a sorted vector
void keepDistinct(std::vector<std::string>& v) {
    std::size_t out = 0;
    for (std::size_t i = 0; i < v.size(); i++) {
        // Slots before out hold the distinct values kept so far. For B, B, C the second B is
        // skipped and C moves to slot 1, leaving out at 2. Equal strings must be adjacent, hence
        // the sort before each call.
        if (out == 0 || v[out - 1] != v[i]) v[out++] = v[i];
    }
    v.resize(out);
}

bool isReached(const std::vector<std::string>& sortedTitles, const std::string& t) {
    return std::binary_search(sortedTitles.begin(), sortedTitles.end(), t);
}

// one round: the links of all albums whose title is already reached
std::vector<std::string> grow(const std::list<Album>& albums, const std::vector<std::string>& reached) {
    // Starting from a copy keeps every earlier title, so the result can never be smaller than
    // reached. It also leaves reached sorted for the binary search while links are appended here.
    std::vector<std::string> grown = reached;
    for (const Album& a : albums)
        if (isReached(reached, a.getTitolo())) grown.push_back(a.getCollegamentoA());
    std::sort(grown.begin(), grown.end());
    keepDistinct(grown);
    return grown;
}

int closureSize(const std::list<Album>& albums, const std::string& start) {
    std::vector<std::string> reached;
    // Several albums may share the start title, so all their links seed the set. The start title
    // is counted only if a link leads to it.
    for (const Album& a : albums)
        if (a.getTitolo() == start) reached.push_back(a.getCollegamentoA());
    std::sort(reached.begin(), reached.end());
    keepDistinct(reached);
    std::size_t before = 0;
    // Stops after a round that adds nothing. Since sets only grow, comparing sizes is enough to
    // compare contents.
    while (before != reached.size()) {
        before = reached.size();
        reached = grow(albums, reached);
    }
    return static_cast<int>(reached.size());
}

// end of the run of equal authors that starts at `from`
std::size_t runEnd(const std::vector<Entry>& entries, std::size_t from) {
    // Needs a valid from. The run has at least one entry, so the result is always past from and
    // the loop in metodo1 advances.
    std::size_t to = from + 1;
    while (to < entries.size() && entries[to].author == entries[from].author) to++;
    return to;
}

}  // namespace

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<Album> copy(content.begin(), content.end());
    std::sort(copy.begin(), copy.end(), CheaperFirst());
    // Index size / 2 is the exact middle for odd counts and the upper middle for even ones: 2, 5,
    // 7, 9 gives 7.
    return copy[copy.size() / 2].getPrezzo();
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<Entry> entries;
    int order = 0;
    for (const Album& a : content) entries.push_back({a.getAutore(), order++, a.getPrezzo()});
    std::sort(entries.begin(), entries.end(), ByAuthorThenOrder());

    int bestTotal = 0, bestFirst = 0, bestSize = 0;
    std::size_t from = 0;
    while (from < entries.size()) {
        std::size_t to = runEnd(entries, from);
        int size = static_cast<int>(to - from);
        int total = 0;
        for (std::size_t e = from; e < to; e++) total += entries[e].price;
        // bestSize starts at 0, so the first run always wins and the initial bestFirst is not
        // compared. Later runs of equal size win only with an earlier first album.
        if (size > bestSize || (size == bestSize && entries[from].order < bestFirst)) {
            bestSize = size;
            bestFirst = entries[from].order;
            bestTotal = total;
        }
        from = to;
    }
    return bestTotal;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return closureSize(content, content.front().getTitolo());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::vector<std::string> starts;
    for (const Album& a : content) starts.push_back(a.getTitolo());
    std::sort(starts.begin(), starts.end());
    // Repeated titles would give the same closure again, so each is measured once.
    keepDistinct(starts);
    int best = -1;
    for (const std::string& s : starts) {
        int here = closureSize(content, s);
        if (here > best) best = here;
    }
    return best;
}
