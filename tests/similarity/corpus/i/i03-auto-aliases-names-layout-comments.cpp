/*
 * Computes the archive's author, price and link figures using ordered containers. Link queries
 * first build a multimap from title to links, which countReach then explores from a chosen title.
 * The author query counts with a map but picks the winner by walking the list, and the price query
 * sorts copied albums. All four return -1 when there are no albums.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

// compare two albums: cheaper first, same price -> lower type first
struct PriceOrder {
    // Albums equal in both fields compare false either way, the strict ordering std::sort
    // requires.
    bool operator()(const Album& a, const Album& b) const
    {
        if (a.getPrezzo() != b.getPrezzo()) return a.getPrezzo() < b.getPrezzo();
        return a.getTipo() < b.getTipo();
    }
};

// title -> every link leaving it
static std::multimap<std::string, std::string> makeIndex(const std::list<Album>& all)
{
    std::multimap<std::string, std::string> idx;
    for (auto p = all.begin(); p != all.end(); ++p)
        idx.insert(std::make_pair(p->getTitolo(), p->getCollegamentoA()));
    return idx;
}

// DFS with a vector used as a stack
static std::size_t countReach(const std::multimap<std::string, std::string>& idx, const std::string& from)
{
    std::set<std::string> got;
    std::vector<std::string> st;
    st.push_back(from);
    while (!st.empty())
    {
        // Copied, because pop_back destroys the stack's own string.
        auto cur = st.back();
        st.pop_back();
        auto r = idx.equal_range(cur);
        // A title is pushed only when first inserted, so cycles end. A title without albums has an
        // empty range but is still counted.
        for (auto q = r.first; q != r.second; ++q)
            if (got.insert(q->second).second) st.push_back(q->second);
    }
    return got.size();
}

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    std::map<std::string, int> howMany;
    for (auto p = content.begin(); p != content.end(); ++p) ++howMany[p->getAutore()];
    std::string top;
    int topN = -1;
    // Walking the list rather than the map makes the earliest author win a tie.
    for (auto p = content.begin(); p != content.end(); ++p)
    {
        auto f = howMany.find(p->getAutore());
        if (f->second > topN)
        {
            topN = f->second;
            top = f->first;
        }
    }
    int sum = 0;
    for (auto p = content.begin(); p != content.end(); ++p)
        if (p->getAutore() == top) sum += p->getPrezzo();
    return sum;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::vector<Album> v(content.begin(), content.end());
    std::sort(v.begin(), v.end(), PriceOrder());
    auto half = v.size() / 2;
    // The type only orders albums of equal price, so it cannot change the price found here.
    return v[half].getPrezzo();
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    auto idx = makeIndex(content);
    std::size_t most = 0;
    // upper_bound jumps past all links of the current title: keys A, A, B cause two walks, not
    // three.
    for (auto q = idx.begin(); q != idx.end(); q = idx.upper_bound(q->first))
    {
        auto n = countReach(idx, q->first);
        if (n > most) most = n;
    }
    return static_cast<int>(most);
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    auto idx = makeIndex(content);
    return static_cast<int>(countReach(idx, content.front().getTitolo()));
}
