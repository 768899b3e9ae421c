/*
 * Answers four queries over the album list content: two on authors and prices, two on how many
 * titles can be reached by following links. metodo1 and metodo2 work on content directly, while
 * metodo3 and metodo4 both go through closure, which numbers the titles and works out reachability
 * for the whole list at once. On an empty list the four methods return -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <bitset>
#include <map>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::map<std::string, int> seenAt, n;
    int pos = 0;
    for (auto& al : content) {
        // emplace leaves an existing key alone, so seenAt keeps an author's first position even
        // though pos still advances.
        seenAt.emplace(al.getAutore(), pos++);
        n[al.getAutore()]++;
    }
    std::string lead;
    int leadN = -1, leadAt = 0;
    for (auto& [name, c] : n) {
        // The map is walked in name order, not list order, so equal counts are settled by the
        // stored first position.
        bool better = c > leadN || (c == leadN && seenAt[name] < leadAt);
        if (!better) continue;
        leadN = c;
        leadAt = seenAt[name];
        lead = name;
    }
    int sum = 0;
    for (auto& al : content)
        if (al.getAutore() == lead) sum += al.getPrezzo();
    return sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> pr;
    for (auto& al : content) pr.push_back(al.getPrezzo());
    std::sort(pr.begin(), pr.end());
    // An even count gives the upper middle: 10, 20, 30, 40 reads index 2, which is 30.
    return pr[pr.size() / 2];
}

// Closure by bit rows: row[t] holds the titles t reaches; repeat row[t] |= row[u]
// for every u in row[t] until nothing grows. Enough bits for the archive's titles.
namespace {
// Titles and link targets share one numbering, and bitset::set throws std::out_of_range for a
// position of 1024 or more.
constexpr std::size_t kMaxTitles = 1024;
using Row = std::bitset<kMaxTitles>;

std::vector<Row> closure(const std::list<Album>& albums, std::map<std::string, std::size_t>& id) {
    for (const Album& al : albums) {
        // The size is read before the insertion, so new strings get 0, 1, 2 and so on, and
        // repeated ones keep their number.
        id.emplace(al.getTitolo(), id.size());
        id.emplace(al.getCollegamentoA(), id.size());
    }
    std::vector<Row> row(id.size());
    for (const Album& al : albums) row[id[al.getTitolo()]].set(id[al.getCollegamentoA()]);
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t t = 0; t < row.size(); ++t) {
            // The copy fixes which rows are merged in this step and later shows whether the row
            // grew.
            Row before = row[t];
            for (std::size_t u = 0; u < row.size(); ++u)
                if (before.test(u)) row[t] |= row[u];
            if (row[t] != before) grew = true;
        }
    }
    return row;
}
} // namespace

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::map<std::string, std::size_t> id;
    std::vector<Row> row = closure(content, id);
    std::size_t most = 0;
    for (const Album& al : content) most = std::max(most, row[id[al.getTitolo()]].count());
    // A title's own bit is set only when some chain of links leads back to it.
    return static_cast<int>(most);
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::map<std::string, std::size_t> id;
    std::vector<Row> row = closure(content, id);
    return static_cast<int>(row[id[content.front().getTitolo()]].count());
}
