/*
 * Computes four integers from the album list `content`, with -1 as the answer for an empty list.
 * Two queries treat titles as graph nodes: `edges` indexes the links by title, and `countFrom`
 * walks that index to count the titles reached. The other two find the upper median price with a
 * pair of heaps and sum the prices of the author with the most albums.
 */
#include "ArchivioMusicale.h"
#include <functional>
#include <map>
#include <queue>
#include <set>
#include <sstream>
#include <string>
#include <vector>
using namespace std;

typedef priority_queue<int, vector<int>, greater<int>> SmallOnTop;
typedef priority_queue<int> BigOnTop;
typedef priority_queue<string, vector<string>, greater<string>> NameHeap;

static multimap<string, string> edges(const list<Album>& all)
{
    multimap<string, string> e;
    for (const Album& x : all) e.insert(make_pair(x.getTitolo(), x.getCollegamentoA()));
    return e;
}

static int countFrom(const multimap<string, string>& e, const string& origin)
{
    // A linked title is pushed only when it first enters `done`, so cycles end. The origin is
    // queued without being marked and counts only if a link leads back to it: links A to B and B
    // to A give 2, A to B alone gives 1.
    NameHeap open;
    set<string> done;
    open.push(origin);
    while (!open.empty())
    {
        string name = open.top();
        open.pop();
        auto span = e.equal_range(name);
        for (auto p = span.first; p != span.second; ++p)
        {
            if (done.count(p->second) != 0) continue;
            done.insert(p->second);
            open.push(p->second);
        }
    }
    return (int)done.size();
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;

    BigOnTop lower;
    SmallOnTop upper;
    ostringstream trace;
    for (const Album& x : content)
    {
        // Going through `lower` first hands its largest value up, so nothing in `lower` exceeds
        // anything in `upper`. Prices 5, 1, 4 end with 1 below and 4, 5 above, so the answer is 4.
        lower.push(x.getPrezzo());
        upper.push(lower.top());
        lower.pop();
        if (upper.size() > lower.size() + 1)
        {
            lower.push(upper.top());
            upper.pop();
        }
        trace << lower.size() << "/" << upper.size() << " ";
    }
    if (upper.empty()) return -1;
    return upper.top();
}

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;

    multiset<string> artists;
    for (const Album& x : content) artists.insert(x.getAutore());

    size_t bestN = 0;
    string best;
    for (const Album& x : content)
    {
        size_t n = artists.count(x.getAutore());
        // Strictly greater keeps the author met first in the list when counts tie.
        if (n > bestN)
        {
            best = x.getAutore();
            bestN = n;
        }
    }

    int sum = 0;
    size_t seen = 0;
    for (const Album& x : content)
        if (x.getAutore() == best)
        {
            sum += x.getPrezzo();
            ++seen;
        }
    if (seen != bestN) return -1;
    return sum;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    return countFrom(edges(content), content.front().getTitolo());
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;

    multimap<string, string> e = edges(content);
    priority_queue<int> results;
    // upper_bound jumps past the remaining links of the same title, so a title shared by several
    // albums is walked once.
    for (auto p = e.begin(); p != e.end(); p = e.upper_bound(p->first))
        results.push(countFrom(e, p->first));
    if (results.empty()) return -1;
    return results.top();
}
