/*
 * Handles the album queries with a local struct for author totals, a multiset for the median and
 * integer ids for the links. number() assigns ids in order of first appearance and fills an
 * adjacency list, which dfs walks with a flag per id instead of a set of strings. The empty list
 * is answered with -1 before any of this starts.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    struct PerArtist {
        std::vector<std::string> arrival;
        std::map<std::string, int> albums;
        std::map<std::string, int> money;

        void take(const Album& rec) {
            const auto who = rec.getAutore();
            if (albums.find(who) == albums.end()) arrival.push_back(who);
            albums[who] += 1;
            money[who] += rec.getPrezzo();
        }
        int winnerMoney() const {
            auto champ = arrival.front();
            // arrival gives the scan its order, so among equal counts the author who came first
            // remains champ.
            for (const auto& who : arrival)
                if (albums.at(who) > albums.at(champ)) champ = who;
            return money.at(champ);
        }
    };
    PerArtist stats;
    for (const auto& rec : content) stats.take(rec);
    return stats.winnerMoney();
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::multiset<int> bag;
    for (const auto& rec : content) bag.insert(rec.getPrezzo());
    auto at = bag.begin();
    // Moves size / 2 steps from the smallest price, landing on the upper middle for even sizes.
    std::advance(at, bag.size() / 2);
    return *at;
}

// Titles are numbered; adj[i] lists the numbers that title i links to.
namespace {

struct Numbered {
    std::unordered_map<std::string, int> number;
    std::vector<std::vector<int>> adj;

    int id(const std::string& s) {
        auto found = number.find(s);
        if (found != number.end()) return found->second;
        // The next id is the current size of adj; number and adj must grow together so that each
        // id has a row.
        int fresh = adj.size();
        number[s] = fresh;
        adj.push_back({});
        return fresh;
    }
};

Numbered number(const std::list<Album>& albums) {
    Numbered g;
    for (const Album& a : albums) {
        int from = g.id(a.getTitolo());
        // Both ids are fetched before adj is indexed, because id() may enlarge adj and move its
        // rows.
        int to = g.id(a.getCollegamentoA());
        g.adj[from].push_back(to);
    }
    return g;
}

int dfs(const Numbered& g, int start) {
    // start is left unmarked, so it is counted only when reached again through a link.
    std::vector<char> mark(g.adj.size(), 0);
    std::vector<int> todo(1, start);
    int found = 0;
    while (!todo.empty()) {
        int u = todo.back();
        todo.pop_back();
        for (int v : g.adj[u]) {
            if (mark[v]) continue;
            mark[v] = 1;
            ++found;
            todo.push_back(v);
        }
    }
    return found;
}

}  // namespace

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Numbered g = number(content);
    int best = 0;
    for (const Album& a : content) {
        int r = dfs(g, g.number.at(a.getTitolo()));
        if (r > best) best = r;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Numbered g = number(content);
    // Id 0 is the first album's title, since number() registers that title before anything else.
    return dfs(g, 0);
}
