/*
 * Works out author, price and link figures with ordered containers and heaps, split into small
 * helpers. metodo1 counts authors in a multiset before totalling the winner's prices, and metodo2
 * feeds prices one by one into two balanced heaps. The link queries build a title-to-target
 * multimap, then reachSize repeatedly takes a pending title and lets expand add its unvisited
 * targets. Every public method returns -1 for an empty list, so the heap tops they read always
 * exist.
 */
#include "ArchivioMusicale.h"

#include <deque>
#include <functional>
#include <map>
#include <queue>
#include <set>
#include <string>

using namespace std;

// heaps on top of deques
typedef priority_queue<int, deque<int>> MaxHeap;
// greater<int> inverts the default order and puts the smallest value on top.
typedef priority_queue<int, deque<int>, greater<int>> MinHeap;
typedef priority_queue<string, deque<string>, greater<string>> TitleHeap;

static size_t albumsBy(const multiset<string>& authors, const string& who) {
    return authors.count(who);
}

static int totalOf(const list<Album>& albums, const string& who) {
    int total = 0;
    for (const Album& a : albums)
        if (a.getAutore() != who)
            continue;
        else
            total += a.getPrezzo();
    return total;
}

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;

    multiset<string> authors;
    for (const Album& a : content)
        authors.insert(a.getAutore());

    string top;
    size_t topCount = 0;
    for (const Album& a : content) {
        size_t c = albumsBy(authors, a.getAutore());
        // Equal counts are skipped as well, so the first author to reach the highest count stays.
        // Every count is at least 1, so the first album always sets top.
        if (c <= topCount)
            continue;
        topCount = c;
        top = a.getAutore();
    }
    return totalOf(content, top);
}

// one price into the two halves; afterwards high has as many elements as
// low or one more, and everything in low is <= everything in high
static void addPrice(MaxHeap& low, MinHeap& high, int price) {
    // Passing through low first ensures that the value handed to high is the largest of low and
    // the new price. For 30, 10, 20 the state goes from high {30}, to low {10} and high {30}, to
    // low {10} and high {20, 30}, leaving 20 on top.
    low.push(price);
    high.push(low.top());
    low.pop();
    if (!(high.size() > low.size() + 1))
        return;
    low.push(high.top());
    high.pop();
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;

    MaxHeap low;
    MinHeap high;
    for (const Album& a : content)
        addPrice(low, high, a.getPrezzo());
    // low holds n/2 prices, rounded down, so high's smallest is at sorted position n/2.
    return high.top();
}

static multimap<string, string> linkTable(const list<Album>& albums) {
    multimap<string, string> links;
    for (const Album& a : albums)
        links.insert(make_pair(a.getTitolo(), a.getCollegamentoA()));
    return links;
}

// pushes the not yet visited targets of t
static void expand(const multimap<string, string>& links, const string& t, set<string>& visited,
                   TitleHeap& pending) {
    // A target that is no album's title has an empty range and adds nothing further.
    auto range = links.equal_range(t);
    for (auto it = range.first; it != range.second; ++it) {
        if (visited.count(it->second) != 0) {
        } else {
            // Marking on push rather than on pop keeps a title from being queued twice.
            visited.insert(it->second);
            pending.push(it->second);
        }
    }
}

static int reachSize(const multimap<string, string>& links, const string& start) {
    set<string> visited;
    TitleHeap pending;
    pending.push(start);
    while (!pending.empty()) {
        // Copied because pop removes the element that top refers to.
        string t = pending.top();
        pending.pop();
        expand(links, t, visited, pending);
    }
    return (int)visited.size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;

    multimap<string, string> links = linkTable(content);
    priority_queue<int, deque<int>> sizes;  // largest on top
    // upper_bound skips the remaining entries with the same title, so each distinct title is
    // measured once.
    for (auto it = links.begin(); it != links.end(); it = links.upper_bound(it->first))
        sizes.push(reachSize(links, it->first));
    return sizes.top();
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;

    return reachSize(linkTable(content), content.front().getTitolo());
}
