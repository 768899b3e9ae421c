/*
 * Answers four queries over a list of albums, returning -1 for an empty list. Each query starts
 * with one full scan that gathers the leading author's total, the middle price and the titles,
 * then picks the figure it needs. The two link queries hand titles from that scan to a
 * breadth-first walk, which goes through the list again for each title it expands.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct AuthorRow {
    std::string name;
    int albums = 0;
    int priceSum = 0;
};

// Everything the four queries need, gathered in one pass over the archive.
struct Figures {
    bool empty = true;
    int leaderTotal = 0;
    int middlePrice = 0;
    std::string firstTitle;
    std::vector<std::string> distinctTitles;
};

Figures scanArchive(const std::list<Album>& archive) {
    Figures f;
    std::vector<AuthorRow> rows;
    // Maps an author to an index in rows, so rows itself keeps the order of first appearance,
    // which later settles ties.
    std::map<std::string, std::size_t> rowOf;
    std::vector<int> prices;
    std::set<std::string> titlesSeen;
    for (const Album& album : archive) {
        if (f.empty) {
            f.empty = false;
            f.firstTitle = album.getTitolo();
        }
        const std::string author = album.getAutore();
        if (rowOf.find(author) == rowOf.end()) {
            // Stored before the push, while rows.size() is still the position the new row will
            // take.
            rowOf[author] = rows.size();
            rows.push_back(AuthorRow{author});
        }
        // Bound after the possible push_back, because growth of the vector would invalidate an
        // earlier reference.
        AuthorRow& row = rows[rowOf[author]];
        row.albums++;
        row.priceSum += album.getPrezzo();
        prices.push_back(album.getPrezzo());
        if (titlesSeen.insert(album.getTitolo()).second)
            f.distinctTitles.push_back(album.getTitolo());
    }
    if (f.empty) return f;
    const AuthorRow* leader = &rows.front();
    // The comparison is strict, so among authors with equally many albums the one seen first stays
    // leader.
    for (const AuthorRow& row : rows)
        if (row.albums > leader->albums) leader = &row;
    f.leaderTotal = leader->priceSum;
    const std::size_t mid = prices.size() / 2;
    // Sorting the first mid + 1 prices is enough to fix prices[mid]. With 7, 2, 9, 4, mid is 2 and
    // the result is 7, the higher of the two middle values.
    std::partial_sort(prices.begin(), prices.begin() + static_cast<long>(mid) + 1, prices.end());
    f.middlePrice = prices[mid];
    return f;
}

// Breadth-first over the titles; the start is counted only if a link comes back to it.
int walkFrom(const std::list<Album>& archive, const std::string& start) {
    std::set<std::string> reached;
    std::deque<std::string> waiting{start};
    while (!waiting.empty()) {
        // Copied, since pop_front destroys the element.
        const std::string title = waiting.front();
        waiting.pop_front();
        for (const Album& album : archive) {
            // A title is queued only when its insert succeeds, so cycles end: with A linking to B
            // and B to A, a walk from A reaches B, then A, and gives 2.
            if (album.getTitolo() == title && reached.insert(album.getCollegamentoA()).second)
                waiting.push_back(album.getCollegamentoA());
        }
    }
    return static_cast<int>(reached.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    const Figures f = scanArchive(content);
    return f.empty ? -1 : f.leaderTotal;
}

int ArchivioMusicale::metodo2() {
    const Figures f = scanArchive(content);
    return f.empty ? -1 : f.middlePrice;
}

int ArchivioMusicale::metodo3() {
    const Figures f = scanArchive(content);
    if (f.empty) return -1;
    int best = 0;
    for (const std::string& title : f.distinctTitles) best = std::max(best, walkFrom(content, title));
    return best;
}

int ArchivioMusicale::metodo4() {
    const Figures f = scanArchive(content);
    return f.empty ? -1 : walkFrom(content, f.firstTitle);
}
