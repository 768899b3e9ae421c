/*
 * Answers the same kind of list queries with loops and lookup tables. Author counts come from a
 * multiset, the middle price from an in-place selection, and link reach from a boolean matrix
 * whose rows and columns are numbered by a title map. Both reach queries build that matrix first
 * and then count the true cells in a row.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::multiset<std::string> bag;
    for (const Album& a : content) bag.insert(a.getAutore());
    std::string chosen;
    std::size_t chosenCount = 0;
    for (const Album& a : content) {
        const std::size_t c = bag.count(a.getAutore());
        // The first album always wins against 0, and a later author needs strictly more albums, so
        // ties go to the earliest.
        if (c > chosenCount) {
            chosenCount = c;
            chosen = a.getAutore();
        }
    }
    int total = 0;
    for (const Album& a : content)
        if (a.getAutore() == chosen) total += a.getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> arr;
    for (auto p = content.cbegin(); p != content.cend(); ++p) arr.push_back(p->getPrezzo());
    const int want = static_cast<int>(arr.size()) / 2;
    int left = 0, right = static_cast<int>(arr.size()) - 1;
    // quickselect without recursion: shrink [left, right] around the wanted place
    while (left < right) {
        // Slots from left up to mark hold prices below the pivot arr[right]. For 30, 10, 20 the
        // pass gives 10, 20, 30 with mark at 1, which is the wanted place.
        int mark = left;
        for (int i = left; i < right; ++i)
            if (arr[i] < arr[right]) std::swap(arr[i], arr[mark++]);
        std::swap(arr[mark], arr[right]);
        if (mark == want) return arr[mark];
        if (want < mark)
            right = mark - 1;
        else
            left = mark + 1;
    }
    return arr[left];
}

// reach[i][j]: title j is at the end of one or more links from title i
static std::vector<std::vector<bool>> transitiveClosure(const std::list<Album>& albums,
                                                        std::map<std::string, int>& id) {
    for (const Album& a : albums) {
        // emplace keeps the number of a known title, and the map's size then stays put, so numbers
        // run from 0 without gaps.
        id.emplace(a.getTitolo(), static_cast<int>(id.size()));
        id.emplace(a.getCollegamentoA(), static_cast<int>(id.size()));
    }
    const std::size_t n = id.size();
    std::vector<std::vector<bool>> reach(n, std::vector<bool>(n, false));
    for (const Album& a : albums) reach[id[a.getTitolo()]][id[a.getCollegamentoA()]] = true;
    // The middle title k must be the outer loop, so that paths through earlier titles are
    // complete. With A to B and B to C, k = B adds A to C.
    for (std::size_t k = 0; k < n; ++k)
        for (std::size_t i = 0; i < n; ++i)
            if (reach[i][k])
                for (std::size_t j = 0; j < n; ++j)
                    if (reach[k][j]) reach[i][j] = true;
    return reach;
}

static int rowCount(const std::vector<bool>& row) {
    int c = 0;
    for (bool b : row) c += b ? 1 : 0;
    return c;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::map<std::string, int> id;
    const auto reach = transitiveClosure(content, id);
    int best = -1;
    for (const Album& a : content) {
        // Every title already has a number, so this lookup adds no entry that would fall outside
        // the matrix.
        const int c = rowCount(reach[id[a.getTitolo()]]);
        if (c > best) best = c;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::map<std::string, int> id;
    const auto reach = transitiveClosure(content, id);
    return rowCount(reach[id[content.front().getTitolo()]]);
}
