/*
 * Gathers the figures for four album queries in one scan, then lets each query pick its own, or -1
 * when the list is empty. The list is copied into a vector first so that it can be read by index.
 * The link queries go on to a breadth-first walk written as a recursion, whose queue and set of
 * reached titles are passed by reference and so shared by all its steps.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct AuthorRow { std::string name; int albums = 0; int priceSum = 0; };

/* all four answers come from this */
struct Figures {
    bool empty = true;
    int leaderTotal = 0;
    int middlePrice = 0;
    std::string firstTitle;
    std::vector<std::string> distinctTitles;
};

Figures scanArchive(const std::list<Album>& archive) {
    Figures f;
    std::vector<Album> v(archive.begin(), archive.end());
    std::vector<AuthorRow> rows;
    std::map<std::string, std::size_t> rowOf;
    std::vector<int> prices;
    std::set<std::string> titlesSeen;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!f.empty) {
        } else { f.empty = false; f.firstTitle = v[i].getTitolo(); }
        const std::string author = v[i].getAutore();
        // A new author gets the current size as index, which is where the push right after it
        // places the row.
        if (rowOf.find(author) != rowOf.end()) {
        } else { rowOf[author] = rows.size(); rows.push_back(AuthorRow{author}); }
        // Taken only once the row exists and rows has finished growing for this album.
        AuthorRow& row = rows[rowOf[author]];
        row.albums++;
        row.priceSum += v[i].getPrezzo();
        prices.push_back(v[i].getPrezzo());
        if (titlesSeen.insert(v[i].getTitolo()).second) f.distinctTitles.push_back(v[i].getTitolo());
    }
    // Skipped for an empty archive, where rows[leader] and prices[mid] would not exist.
    if (!f.empty) {
        std::size_t leader = 0;
        for (std::size_t r = 0; r < rows.size(); ++r)
            if (rows[r].albums > rows[leader].albums) leader = r;
        f.leaderTotal = rows[leader].priceSum;
        const std::size_t mid = prices.size() / 2;
        // Only the smallest mid + 1 prices are put in order. For 8, 3, 5, mid is 1 and the middle
        // price is 5.
        std::partial_sort(prices.begin(), prices.begin() + static_cast<long>(mid) + 1, prices.end());
        f.middlePrice = prices[mid];
    }
    return f;
}

/* one step of the breadth-first walk, then the rest of the queue */
void walkStep(const std::vector<Album>& v, std::deque<std::string>& waiting, std::set<std::string>& reached) {
    // Ends the recursion, which goes one call deep for each queued title plus this last one.
    if (waiting.empty()) return;
    const std::string title = waiting.front();
    waiting.pop_front();
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i].getTitolo() == title && reached.insert(v[i].getCollegamentoA()).second)
            waiting.push_back(v[i].getCollegamentoA());
    walkStep(v, waiting, reached);
}

int walkFrom(const std::list<Album>& archive, const std::string& start) {
    const std::vector<Album> v(archive.begin(), archive.end());
    std::set<std::string> reached;
    // The start goes into the queue but not into reached, so it is not counted by itself.
    std::deque<std::string> waiting{start};
    walkStep(v, waiting, reached);
    return static_cast<int>(reached.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    const Figures f = scanArchive(content);
    return !f.empty ? f.leaderTotal : -1;
}

int ArchivioMusicale::metodo2() {
    const Figures f = scanArchive(content);
    return !f.empty ? f.middlePrice : -1;
}

int ArchivioMusicale::metodo3() {
    const Figures f = scanArchive(content);
    if (!f.empty) {
        int best = 0;
        // Repeated titles would give the same count, so only distinct ones are walked.
        for (std::size_t i = 0; i < f.distinctTitles.size(); ++i)
            best = std::max(best, walkFrom(content, f.distinctTitles[i]));
        return best;
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    const Figures f = scanArchive(content);
    return !f.empty ? walkFrom(content, f.firstTitle) : -1;
}
