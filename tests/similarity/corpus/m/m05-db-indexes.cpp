#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

// The archive seen as a table: one row per album, row number = position in the list.
// Every query first builds the index it needs, then answers with lookups ("joins")
// on that index instead of scanning the table again and again.

namespace {

struct Row {
    std::string titolo;
    std::string autore;
    int prezzo;
    int tipo;
    std::string collegamento;
};

typedef std::vector<Row> Table;
typedef std::map<std::string, std::vector<int>> Index;  // key -> row numbers

Table scanTable(const std::list<Album>& content) {
    Table t;
    for (const Album& a : content)
        t.push_back({a.getTitolo(), a.getAutore(), a.getPrezzo(), static_cast<int>(a.getTipo()),
                     a.getCollegamentoA()});
    return t;
}

Index indexByAuthor(const Table& t) {
    Index idx;
    for (int row = 0; row < (int)t.size(); row++) idx[t[row].autore].push_back(row);
    return idx;
}

Index indexByTitle(const Table& t) {
    Index idx;
    for (int row = 0; row < (int)t.size(); row++) idx[t[row].titolo].push_back(row);
    return idx;
}

// SELECT DISTINCT r.collegamento FROM t r WHERE r.titolo IN keys
std::set<std::string> joinLinks(const Table& t, const Index& byTitle,
                                const std::set<std::string>& keys) {
    std::set<std::string> out;
    for (const std::string& k : keys) {
        Index::const_iterator hit = byTitle.find(k);
        if (hit == byTitle.end()) continue;
        for (int row : hit->second) out.insert(t[row].collegamento);
    }
    return out;
}

// A recursive query: keep joining the newly found titles until nothing new shows up.
int reachableCount(const Table& t, const Index& byTitle, const std::string& start) {
    std::set<std::string> reached;
    std::set<std::string> delta = {start};
    while (!delta.empty()) {
        std::set<std::string> found = joinLinks(t, byTitle, delta);
        delta.clear();
        for (const std::string& s : found)
            if (reached.insert(s).second) delta.insert(s);
    }
    return (int)reached.size();
}

}  // namespace

int ArchivioMusicale::metodo1() {
    Table t = scanTable(content);
    if (t.empty()) return -1;
    Index byAuthor = indexByAuthor(t);
    // the leading author: most rows, ties broken by the smallest first row
    std::string leader;
    int leaderRows = 0, leaderFirst = 0;
    for (Index::const_iterator it = byAuthor.begin(); it != byAuthor.end(); ++it) {
        int rows = (int)it->second.size(), first = it->second.front();
        if (rows > leaderRows || (rows == leaderRows && first < leaderFirst)) {
            leader = it->first;
            leaderRows = rows;
            leaderFirst = first;
        }
    }
    // SELECT SUM(prezzo) FROM t WHERE autore = leader
    int sum = 0;
    for (int row : byAuthor[leader]) sum += t[row].prezzo;
    return sum;
}

int ArchivioMusicale::metodo2() {
    Table t = scanTable(content);
    if (t.empty()) return -1;
    // SELECT prezzo FROM t ORDER BY prezzo, tipo LIMIT 1 OFFSET n/2
    std::vector<int> rows(t.size());
    for (int row = 0; row < (int)t.size(); row++) rows[row] = row;
    std::sort(rows.begin(), rows.end(), [&t](int x, int y) {
        if (t[x].prezzo != t[y].prezzo) return t[x].prezzo < t[y].prezzo;
        return t[x].tipo < t[y].tipo;
    });
    return t[rows[t.size() / 2]].prezzo;
}

int ArchivioMusicale::metodo3() {
    Table t = scanTable(content);
    if (t.empty()) return -1;
    Index byTitle = indexByTitle(t);
    int best = -1;
    // every title of the table is a start: the index's keys are exactly those titles
    for (Index::const_iterator it = byTitle.begin(); it != byTitle.end(); ++it)
        best = std::max(best, reachableCount(t, byTitle, it->first));
    return best;
}

int ArchivioMusicale::metodo4() {
    Table t = scanTable(content);
    if (t.empty()) return -1;
    Index byTitle = indexByTitle(t);
    return reachableCount(t, byTitle, t[0].titolo);
}
