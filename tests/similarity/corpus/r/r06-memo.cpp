/*
 * Answers the four archive queries, with -1 for an empty list. The link queries build an adjacency
 * map and call reach, which looks in the memo first and otherwise runs dfs and saves the result.
 * Counting and first positions decide the author query; sorting decides the price query.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

typedef std::map<std::string, std::vector<std::string>> Adj;
typedef std::map<std::string, std::set<std::string>> Memo;

static Adj buildAdj(const std::list<Album>& v) {
    Adj g;
    for (auto& a : v) g[a.getTitolo()].push_back(a.getCollegamentoA());
    return g;
}

// Recursive search from u; a title already in the memo brings its whole set at once.
static void dfs(const Adj& g, const std::string& u, Memo& memo, std::set<std::string>& res) {
    auto e = g.find(u);
    if (e == g.end()) return;
    for (auto& w : e->second) {
        // Marking w before going deeper ends cycles. Skipping a title already in res loses
        // nothing, as its links are being followed or came with a merged set.
        if (!res.insert(w).second) continue;
        auto m = memo.find(w);
        if (m != memo.end())
            res.insert(m->second.begin(), m->second.end());
        else
            dfs(g, w, memo, res);
    }
}

static int reach(const Adj& g, const std::string& s, Memo& memo) {
    auto m = memo.find(s);
    if (m == memo.end()) {
        std::set<std::string> res;
        dfs(g, s, memo, res);
        m = memo.emplace(s, std::move(res)).first;
    }
    return (int)m->second.size();
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::map<std::string, int> cnt, firstAt;
    int i = 0;
    for (auto& a : content) {
        cnt[a.getAutore()]++;
        firstAt.emplace(a.getAutore(), i++);
    }
    std::string who;
    int bc = -1, bf = 0;
    for (auto& [k, c] : cnt)
        if (c > bc || (c == bc && firstAt[k] < bf)) bc = c, bf = firstAt[k], who = k;
    int s = 0;
    for (auto& a : content)
        if (a.getAutore() == who) s += a.getPrezzo();
    return s;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> p;
    for (auto& a : content) p.push_back(a.getPrezzo());
    std::sort(p.begin(), p.end());
    return p[p.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Adj g = buildAdj(content);
    Memo memo;
    int ans = 0;
    // One memo serves the whole loop. With A to B, B to C and C to B, the searches from A and B
    // each store {B, C}; the one from C inserts B, merges that set and also gives 2.
    for (auto& kv : g) ans = std::max(ans, reach(g, kv.first, memo));
    return ans;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Adj g = buildAdj(content);
    Memo memo;
    return reach(g, content.front().getTitolo(), memo);
}
