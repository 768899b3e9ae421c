/*
 * Answers four queries over the album list, returning -1 when it is empty. The author query sorts
 * small records into one run per author and keeps the best run's total, while the price query
 * sorts a copy of the albums and reads the middle one. The link queries use reachCount, which
 * rescans the list for each pending title and counts the distinct titles linked to.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

struct ByPriceThenKind {
    bool operator()(const Album& x, const Album& y) const {
        if (x.getPrezzo() != y.getPrezzo())
            return x.getPrezzo() < y.getPrezzo();
        // Decides only between equal prices, so the middle price is the same whichever album ends
        // up there.
        return x.getTipo() < y.getTipo();
    }
};

struct Entry {
    std::string author;
    int position;
    int price;
};

struct ByAuthorThenPosition {
    bool operator()(const Entry& x, const Entry& y) const {
        if (x.author != y.author)
            return x.author < y.author;
        // Puts an author's earliest album first in its run, which metodo1 relies on when it
        // compares run->position.
        return x.position < y.position;
    }
};

// a set as the to-do list: which pending title comes out first does not matter
int reachCount(const std::list<Album>& albums, const std::string& start) {
    std::set<std::string> reached;
    std::set<std::string> todo;
    todo.insert(start);
    while (!todo.empty()) {
        // Copied before the erase, which destroys the element it is read from.
        const std::string title = *todo.begin();
        todo.erase(todo.begin());
        // A link becomes pending only when it is new to reached, so loops in the links end. start
        // is not in reached at first and counts only if something links back to it.
        for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it)
            if (it->getTitolo() == title && reached.insert(it->getCollegamentoA()).second)
                todo.insert(it->getCollegamentoA());
    }
    return static_cast<int>(reached.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    std::vector<Entry> entries;
    int position = 0;
    for (const Album& a : content)
        entries.push_back(Entry{a.getAutore(), position++, a.getPrezzo()});
    std::sort(entries.begin(), entries.end(), ByAuthorThenPosition());

    // each author is now one run, its first album at the front of the run
    int bestCount = 0, bestFirst = 0, bestTotal = 0;
    std::vector<Entry>::const_iterator run = entries.begin();
    while (run != entries.end()) {
        std::vector<Entry>::const_iterator end = run;
        int count = 0, total = 0;
        while (end != entries.end() && end->author == run->author) {
            ++count;
            total += end->price;
            ++end;
        }
        // Runs come in author order, so on equal counts the smaller first position picks the
        // author who appears earlier in the list.
        if (count > bestCount || (count == bestCount && run->position < bestFirst)) {
            bestCount = count;
            bestFirst = run->position;
            bestTotal = total;
        }
        // end already stands on the next author's first entry, or at the end of the vector.
        run = end;
    }
    return bestTotal;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    std::vector<Album> copy(content.begin(), content.end());
    std::sort(copy.begin(), copy.end(), ByPriceThenKind());
    std::vector<Album>::const_iterator middle = copy.begin();
    // Four albums give index 2, the dearer of the two middle ones.
    std::advance(middle, copy.size() / 2);
    return middle->getPrezzo();
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    // Albums can share a title, and reachCount already follows the links of all of them in one
    // walk.
    std::set<std::string> tried;
    int best = -1;
    for (const Album& a : content) {
        if (!tried.insert(a.getTitolo()).second)
            continue;  // same title, same walk
        best = std::max(best, reachCount(content, a.getTitolo()));
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return reachCount(content, content.begin()->getTitolo());
}
