/*
 * Builds a multimap from title to link once per link query, then walks it recursively to count the
 * distinct names reached. metodo4 does this from the first album, metodo3 from each album, keeping
 * the largest count. The other two queries count albums per author and sort prices to take the
 * middle. An empty list gives -1 in all four.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The second value only breaks ties between equal prices, so the price at the middle index does
// not depend on it.
struct CheaperFirst {
    bool operator()(const std::pair<int, int>& x, const std::pair<int, int>& y) const
    {
        if (x.first != y.first) return x.first < y.first;
        return x.second < y.second;
    }
};

std::multimap<std::string, std::string> linkTable(const std::list<Album>& lst)
{
    std::multimap<std::string, std::string> tbl;
    for (auto p = lst.begin(); p != lst.end(); ++p) tbl.insert(std::make_pair(p->getTitolo(), p->getCollegamentoA()));
    return tbl;
}

void dfs(const std::multimap<std::string, std::string>& tbl, const std::string& node, std::set<std::string>& got)
{
    auto r = tbl.equal_range(node);
    for (auto e = r.first; e != r.second; ++e) {
        if (got.count(e->second) == 0) {
            // Marked before the recursive call, so a cycle such as A to B to A stops; depth still
            // grows with a chain of new names.
            got.insert(e->second);
            dfs(tbl, e->second, got);
        }
    }
}

int howFar(const std::multimap<std::string, std::string>& tbl, const std::string& node)
{
    std::set<std::string> got;
    dfs(tbl, node, got);
    return (int)got.size();
}

}

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    std::map<std::string, int> freq;
    for (auto p = content.begin(); p != content.end(); ++p) ++freq[p->getAutore()];
    std::string top;
    int topN = 0;
    // Walks albums in list order, not map order, so on equal counts the author met first wins.
    for (auto p = content.begin(); p != content.end(); ++p) {
        int k = freq[p->getAutore()];
        if (k > topN) { topN = k; top = p->getAutore(); }
    }
    int sum = 0;
    for (auto p = content.begin(); p != content.end(); ++p)
        if (p->getAutore() == top) sum += p->getPrezzo();
    return sum;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::vector<std::pair<int, int>> pk;
    pk.reserve(content.size());
    for (auto p = content.begin(); p != content.end(); ++p) pk.push_back(std::make_pair(p->getPrezzo(), (int)p->getTipo()));
    std::sort(pk.begin(), pk.end(), CheaperFirst());
    return pk[pk.size() / 2].first;
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    auto tbl = linkTable(content);
    int most = -1;
    for (auto p = content.begin(); p != content.end(); ++p) {
        int h = howFar(tbl, p->getTitolo());
        if (h > most) most = h;
    }
    return most;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    auto tbl = linkTable(content);
    return howFar(tbl, content.front().getTitolo());
}
