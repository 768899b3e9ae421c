/*
 * Computes the album figures from copies of the needed fields, using standard algorithms. The
 * favourite author is found by counting matching rows for each row, so the time grows with the
 * square of the list. Reachable titles come from a walk with a to-do stack that scans the full
 * list for each title it takes. An empty list ends in the -1 branch of each method.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        std::vector<std::pair<std::string, int>> rows;
        for (const Album& album : content) rows.emplace_back(album.getAutore(), album.getPrezzo());

        std::string champion;
        // Starts below any real count so that the first row always sets the champion.
        long championCount = -1;
        for (const std::pair<std::string, int>& row : rows) {
            const std::string& author = row.first;
            long n = std::count_if(rows.begin(), rows.end(),
                                   [&author](const std::pair<std::string, int>& r) { return r.first == author; });
            // Rows of the same author, and later authors with an equal count, are passed over, so
            // the first author to reach the maximum stays.
            if (n <= championCount) continue;
            championCount = n;
            champion = author;
        }

        int total = 0;
        for (const std::pair<std::string, int>& row : rows)
            if (row.first == champion) total += row.second;
        std::ostringstream trace; // debug only
        trace << champion << ' ' << championCount << ' ' << total;
        return total;
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        std::vector<int> prices;
        prices.reserve(content.size());
        std::transform(content.begin(), content.end(), std::back_inserter(prices),
                       [](const Album& album) { return album.getPrezzo(); });
        std::sort(prices.begin(), prices.end());
        if (prices.size() != content.size()) return -1; // should never happen
        // Integer division selects the upper middle: six prices give index 3, the fourth smallest.
        return prices.at(prices.size() / 2);
    } else {
        return -1;
    }
}

namespace {

// reached titles from start (start itself only if a link comes back to it)
int reach(const std::list<Album>& albums, const std::string& start) {
    std::unordered_set<std::string> seen;
    std::vector<std::string> todo{start};
    while (!todo.empty()) {
        // Copied, because pop_back destroys the element that back() refers to.
        std::string title = todo.back();
        todo.pop_back();
        for (const Album& album : albums) {
            if (album.getTitolo() == title) {
                std::pair<std::unordered_set<std::string>::iterator, bool> ins =
                    seen.insert(album.getCollegamentoA());
                // A title is queued only when newly inserted, so each is expanded once from here
                // and cycles come to an end. If start is linked back to, it is queued a second
                // time, but its links are then already in seen.
                if (ins.second) todo.push_back(*ins.first);
            }
        }
    }
    return static_cast<int>(seen.size());
}

} // namespace

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        int best = -1;
        for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it) {
            std::string title = it->getTitolo();
            // same title twice: nothing new to learn
            bool tried = std::any_of(content.cbegin(), it, [&](const Album& a) { return a.getTitolo() == title; });
            if (!tried) best = std::max(best, reach(content, title));
        }
        return best;
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) return reach(content, content.front().getTitolo());
    return -1;
}
