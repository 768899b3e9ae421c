/*
 * Computes the four archive queries with hand-written loops, lambdas and a recursive link walk,
 * returning -1 when content is empty. metodo3 and metodo4 share walk, which rebuilds the edge
 * table from the list on each call and counts the distinct link targets it meets.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <set>
#include <unordered_map>
#include <vector>

using namespace std;

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    // The returned predicate holds its own copy of who, so it stays valid after this lambda
    // returns.
    auto of = [&](const string& who) {
        return [who](const Album& al) { return al.getAutore() == who; };
    };
    auto howMany = [&](const string& who) {
        int k = 0;
        for (auto& al : content)
            if (of(who)(al))
                ++k;
        return k;
    };
    auto best = content.begin();
    // Strict < moves best only for a larger count, so the earliest album wins a tie.
    for (auto it = content.begin(); it != content.end(); ++it)
        if (howMany(best->getAutore()) < howMany(it->getAutore()))
            best = it;
    int tot = 0;
    for (auto& al : content)
        tot = of(best->getAutore())(al) ? tot + al.getPrezzo() : tot;
    return tot;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    vector<int> cost;
    for (auto& al : content)
        cost.push_back(al.getPrezzo());
    size_t mid = cost.size() / 2;
    // partial selection sort up to the middle
    for (size_t i = 0; i <= mid; ++i)
        for (size_t j = i + 1; j < cost.size(); ++j)
            if (cost[j] < cost[i])
                swap(cost[i], cost[j]);
    return cost[mid];
}

static int walk(const list<Album>& lst, const string& from)
{
    unordered_multimap<string, string> edges;
    for (auto& al : lst)
        edges.emplace(al.getTitolo(), al.getCollegamentoA());
    set<string> got;
    // A named std::function lets the lambda call itself. Only a first insertion recurses, so
    // cycles end.
    function<void(const string&)> dfs = [&](const string& cur) {
        auto rng = edges.equal_range(cur);
        for (auto e = rng.first; e != rng.second; ++e)
            if (got.insert(e->second).second)
                dfs(e->second);
    };
    dfs(from);
    return got.size();
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    int top = 0;
    for (auto& al : content) {
        int w = walk(content, al.getTitolo());
        if (w > top)
            top = w;
    }
    return top;
}

int ArchivioMusicale::metodo4()
{
    return content.empty() ? -1 : walk(content, content.front().getTitolo());
}
