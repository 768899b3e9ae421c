/*
 * Computes the album figures with multisets, multimaps and priority queues, giving -1 for an empty
 * list. Author counts come from a multiset, and the middle price from two heaps that split the
 * prices into a lower and an upper part. Links are stored by title in a multimap, which reachSize
 * walks from a start title while a visited set collects the distinct targets. The heap's
 * alphabetical order affects only the sequence of visits, not the resulting count.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

using namespace std;

typedef priority_queue<int> MaxHeap;
typedef priority_queue<int, vector<int>, greater<int>> MinHeap;
typedef priority_queue<string, vector<string>, greater<string>> TitleHeap;

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;

    multiset<string> authors;
    for (const Album& a : content)
        authors.insert(a.getAutore());

    string top;
    size_t topCount = 0;
    for (const Album& a : content) {
        size_t c = authors.count(a.getAutore());
        // The strict test leaves the earlier author in place on a tie; with authors M, N, N, M the
        // total is M's.
        if (c > topCount) {
            topCount = c;
            top = a.getAutore();
        }
    }

    int total = 0;
    for (const Album& a : content)
        if (a.getAutore() == top)
            total += a.getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;

    // low keeps the smaller n/2 prices, high the rest; high's top is then
    // the price at position n/2
    MaxHeap low;
    MinHeap high;
    for (const Album& a : content) {
        // Each price goes through low, so only low's largest moves up and the split stays ordered
        // even when the new price is small.
        low.push(a.getPrezzo());
        high.push(low.top());
        low.pop();
        // Moving one back when high leads by two keeps high equal to low or one larger. After 6,
        // 1, 8, 3 low holds 1, 3 and high holds 6, 8, so the result is 6, at position 2.
        if (high.size() > low.size() + 1) {
            low.push(high.top());
            high.pop();
        }
    }
    return high.top();
}

static int reachSize(const multimap<string, string>& links, const string& start) {
    // start is left out on purpose of the count: it is added only if a link leads to it, as in
    // A->A, which gives 1.
    set<string> visited;
    TitleHeap pending;
    pending.push(start);
    while (!pending.empty()) {
        string t = pending.top();
        pending.pop();
        auto range = links.equal_range(t);
        for (auto it = range.first; it != range.second; ++it) {
            // Already visited targets are not queued again, so cycles end and the set's size
            // counts each name once.
            if (visited.count(it->second) == 0) {
                visited.insert(it->second);
                pending.push(it->second);
            }
        }
    }
    return (int)visited.size();
}

static multimap<string, string> linkTable(const list<Album>& albums) {
    multimap<string, string> links;
    // A multimap keeps every link of a repeated title, where a plain map would keep only the first
    // one inserted.
    for (const Album& a : albums)
        links.insert(make_pair(a.getTitolo(), a.getCollegamentoA()));
    return links;
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;

    multimap<string, string> links = linkTable(content);
    // biggest first: the top of this heap is the answer
    priority_queue<int> sizes;
    // Jumps from one distinct title to the next, and a non-empty list guarantees at least one
    // entry in sizes.
    for (auto it = links.begin(); it != links.end(); it = links.upper_bound(it->first))
        sizes.push(reachSize(links, it->first));
    return sizes.top();
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;

    // The temporary table lives until the full expression ends, so the reference reachSize holds
    // stays valid throughout the call.
    return reachSize(linkTable(content), content.front().getTitolo());
}
