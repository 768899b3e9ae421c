/*
 * Answers the four archive queries, with -1 for an empty list. The link queries map each title to
 * its links with buildAdj, then call reach, which runs dfs and stores the finished set of
 * reachable titles in a memo. metodo3 shares one memo across its start titles, so later searches
 * reuse earlier sets; metodo4 makes a single search.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

// no typedefs: spelled out where used
static std::map<std::string, std::vector<std::string>> buildAdj(const std::list<Album>& v) {
    std::map<std::string, std::vector<std::string>> g;
    for (auto& a : v) g[a.getTitolo()].push_back(a.getCollegamentoA());
    return g;
}

// depth first; already computed titles are merged straight in
static void dfs(const std::map<std::string, std::vector<std::string>>& g, const std::string& u,
                std::map<std::string, std::set<std::string>>& memo, std::set<std::string>& res) {
    auto e = g.find(u);
    // A link target that no album has as its title is counted by the caller but has nothing to
    // follow.
    if (e == g.end()) return;
    for (auto& w : e->second) {
        if (!res.insert(w).second) continue;
        auto m = memo.find(w);
        if (m != memo.end())
            res.insert(m->second.begin(), m->second.end());
        else
            dfs(g, w, memo, res);
    }
}

static int reach(const std::map<std::string, std::vector<std::string>>& g, const std::string& s,
                 std::map<std::string, std::set<std::string>>& memo) {
    auto m = memo.find(s);
    if (m == memo.end()) {
        std::set<std::string> res;
        dfs(g, s, memo, res);
        // Stored only once the search from s is complete, and dfs merely reads the memo, so a
        // merged set is never partial, even with cycles.
        m = memo.emplace(s, std::move(res)).first;
    }
    return (int)m->second.size();
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> p;
    for (auto& a : content) p.push_back(a.getPrezzo());
    std::sort(p.begin(), p.end());
    std::size_t mid = p.size() / 2;
    if (mid >= p.size()) mid = p.size() - 1;
    return p[mid];
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::map<std::string, int> firstAt, cnt;
    int i = 0;
    for (auto& a : content) {
        // emplace leaves an existing entry alone, so firstAt keeps the author's first position
        // although i advances with every album.
        firstAt.emplace(a.getAutore(), i++);
        cnt[a.getAutore()]++;
    }
    std::string who;
    int bc = -1, bf = 0;
    for (auto& [k, c] : cnt)
        if (c > bc || (c == bc && firstAt[k] < bf)) bc = c, bf = firstAt[k], who = k;
    if (who.empty() && bc < 0) return -1;
    int s = 0;
    for (auto& a : content)
        if (a.getAutore() == who) s += a.getPrezzo();
    return s;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::map<std::string, std::set<std::string>> memo;
    auto g = buildAdj(content);
    return reach(g, content.front().getTitolo(), memo);
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::map<std::string, std::set<std::string>> memo;
    auto g = buildAdj(content);
    int ans = 0;
    for (auto& kv : g) ans = std::max(ans, reach(g, kv.first, memo));
    return ans;
}
