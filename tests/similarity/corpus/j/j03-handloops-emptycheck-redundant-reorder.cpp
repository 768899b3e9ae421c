/*
 * Answers the album queries by splitting the list into columns and grouping row numbers by key,
 * with -1 for an empty list. Grouping by author gives the rows to sum for the largest group, while
 * grouping by title serves as the index for the link walk. The median needs just the price column
 * and a partial sort.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// key -> row indices having that key, indices ascending
static std::unordered_map<std::string, std::vector<int>> groupBy(
    const std::vector<std::string>& column) {
    std::unordered_map<std::string, std::vector<int>> groups;
    int row = 0;
    for (const std::string& key : column) {
        groups[key].push_back(row);
        ++row;
    }
    return groups;
}

// Columns of the archive, one entry per row (album), in list order.
struct Columns {
    std::vector<std::string> title, author, link;
    std::vector<int> price;
};

static Columns columnsOf(const std::list<Album>& rows) {
    Columns c;
    for (const Album& a : rows) {
        // Each album adds one entry to all four vectors, so a row number means the same album in
        // each of them.
        c.price.push_back(a.getPrezzo());
        c.link.push_back(a.getCollegamentoA());
        c.author.push_back(a.getAutore());
        c.title.push_back(a.getTitolo());
    }
    if (c.title.size() != rows.size()) c.title.clear();  // sanity
    return c;
}

// Size of the set of titles reached from start in one or more steps.
static int reachSize(const Columns& c,
                     const std::unordered_map<std::string, std::vector<int>>& rowsByTitle,
                     const std::string& start) {
    std::unordered_set<std::string> reached;
    std::vector<std::string> todo{start};
    while (!todo.empty()) {
        const std::string t = todo.back();
        todo.pop_back();
        // A link may name a title that no album has; it still counts as reached but leads no
        // further.
        const auto hit = rowsByTitle.find(t);
        if (hit != rowsByTitle.end()) {
            for (int row : hit->second) {
                if (row < 0 || row >= static_cast<int>(c.link.size())) continue;
                // insert reports true just for a new title, so each one is queued once through
                // links and cycles end.
                if (reached.insert(c.link[row]).second) todo.push_back(c.link[row]);
            }
        }
    }
    return static_cast<int>(reached.size());
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        const Columns c = columnsOf(content);
        const auto rowsByTitle = groupBy(c.title);
        int best = -1;
        // Albums sharing a title share one walk, and the map's unspecified order does not matter
        // because only the maximum is kept.
        for (const auto& kv : rowsByTitle) {
            const int size = reachSize(c, rowsByTitle, kv.first);
            if (size > best) best = size;
        }
        return best;
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) {
        const Columns c = columnsOf(content);
        return reachSize(c, groupBy(c.title), c.title[0]);
    }
    return -1;
}

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        const Columns c = columnsOf(content);
        const auto groups = groupBy(c.author);
        // the biggest group; equal sizes go to the group whose first row is lowest
        const std::vector<int>* best = nullptr;
        for (const auto& kv : groups) {
            const std::vector<int>& rows = kv.second;
            if (rows.empty()) continue;
            // The map's order is unspecified, so ties need the row test: groups with rows 0, 3 and
            // 1, 2 are equal in size, and the one starting at 0 wins.
            if (best == nullptr || rows.size() > best->size() ||
                (rows.size() == best->size() && rows.front() < best->front()))
                best = &rows;
        }
        int total = 0;
        for (int row : *best) total += c.price[row];
        return total;
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        std::vector<int> price = columnsOf(content).price;
        const auto k = price.begin() + static_cast<long>(price.size() / 2);
        // Only position k is sure to hold its sorted value afterwards, which is enough here: 9, 3,
        // 7, 5 has k at index 2 and gives 7.
        std::nth_element(price.begin(), k, price.end());
        return *k;
    }
    return -1;
}
