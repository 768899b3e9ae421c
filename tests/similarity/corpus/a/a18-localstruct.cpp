/*
 * Answers the four archive queries by handing small local functors to standard algorithms; an
 * empty content gives -1. Authors are compared over a vector of Sale pairs, and the middle price
 * comes from a sorted vector. For links, Numbered replaces names with positions in a sorted list,
 * and its reach() walks the successor lists breadth first. metodo3 takes the largest reach and
 * metodo4 that of the first album.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <iterator>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

using namespace std;

using Sale = pair<string, int>;      // author, price
using Edge = pair<string, string>;   // title, link

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    struct ToSale {
        Sale operator()(const Album& a) const { return Sale(a.getAutore(), a.getPrezzo()); }
    };
    struct SameAuthor {
        const string& who;
        bool operator()(const Sale& s) const { return s.first == who; }
    };
    struct AddIfSame {
        const string& who;
        pair<int, int> operator()(pair<int, int> acc, const Sale& s) const
        {
            if (s.first == who) {
                acc.first++;
                acc.second += s.second;
            }
            return acc;
        }
    };

    // Sized in advance because transform writes through begin() and does not grow the vector.
    vector<Sale> sales(content.size());
    transform(content.begin(), content.end(), sales.begin(), ToSale());

    pair<int, int> best(0, 0);  // albums, total
    for (auto it = sales.begin(); it != sales.end(); ++it) {
        const string& who = it->first;
        // The search covers only the entries before it, and find_if returns its end, here it, when
        // nothing matches. Each author is therefore totalled once, at the first appearance.
        bool earlier = find_if(sales.begin(), it, SameAuthor{who}) != it;
        if (earlier)
            continue;
        pair<int, int> mine = accumulate(it, sales.end(), pair<int, int>(0, 0), AddIfSame{who});
        // Strict comparison keeps the earlier author on a tie. With counts 2, 2 the second one
        // does not replace the first.
        if (mine.first > best.first)
            best = mine;
    }
    return best.second;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    struct PriceOf {
        int operator()(const Album& a) const { return a.getPrezzo(); }
    };
    vector<int> prices;
    transform(content.begin(), content.end(), back_inserter(prices), PriceOf());
    sort(prices.begin(), prices.end());
    // For 5, 7, 9 the step is 3 / 2 = 1, giving 7; with an even number of prices it picks the
    // upper of the two middle ones.
    return *next(prices.begin(), prices.size() / 2);
}

// Titles become numbers: their positions in the sorted list of every title
// and link. The edges, sorted as well, give each number its successors.
struct Numbered {
    vector<string> names;
    vector<vector<int>> next;

    explicit Numbered(const list<Album>& albums)
    {
        vector<Edge> edges(albums.size());
        transform(albums.begin(), albums.end(), edges.begin(),
                  [](const Album& a) { return Edge(a.getTitolo(), a.getCollegamentoA()); });
        for (const Edge& e : edges) {
            names.push_back(e.first);
            names.push_back(e.second);
        }
        sort(names.begin(), names.end());
        names.erase(unique(names.begin(), names.end()), names.end());
        // Needs the final, duplicate-free size, and must come before number() is used to index
        // next.
        next.resize(names.size());
        for (const Edge& e : edges)
            next[number(e.first)].push_back(number(e.second));
    }

    int number(const string& s) const
    {
        // The bisection relies on names being sorted, and the result is a real index only if s is
        // among them.
        return int(lower_bound(names.begin(), names.end(), s) - names.begin());
    }

    int reach(int from) const
    {
        vector<char> seen(names.size(), 0);
        vector<int> queue(1, from);
        int count = 0;
        // The queue grows inside the loop, so it is walked by index and its size is read again on
        // every pass.
        for (size_t head = 0; head < queue.size(); ++head)
            for (int to : next[queue[head]])
                if (!seen[to]) {
                    // Marking on entry keeps a title from being queued twice by links. The
                    // starting title is left unmarked, so a cycle back to it adds it to the count.
                    seen[to] = 1;
                    ++count;
                    queue.push_back(to);
                }
        return count;
    }
};

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    Numbered g(content);
    int best = -1;
    for (size_t v = 0; v < g.names.size(); ++v)
        if (!g.next[v].empty())
            best = max(best, g.reach(int(v)));
    return best;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    Numbered g(content);
    return g.reach(g.number(content.front().getTitolo()));
}
