/*
 * Link queries come first, working on a list of title pairs built from content and walked with an
 * explicit stack; the price and author queries follow, each using a heap. Every method tests for
 * an empty list before anything else, because front() and top() need at least one element. All
 * working data is local to the call.
 */
#include "ArchivioMusicale.h"
#include <map>
#include <set>
#include <stack>
#include <queue>
#include <string>
#include <functional>
#include <utility>
#include <vector>
#include <tuple>

using namespace std;

typedef vector<pair<string, string>> EdgeList;

static int visit(const EdgeList &edges, const string &root)
{
    stack<string> pending;
    set<string> visited;
    pending.push(root);
    while (!pending.empty()) {
        // Taken by value because pop() destroys the element that top() refers to.
        string node = pending.top();
        pending.pop();
        for (const auto &edge : edges) {
            if (edge.first == node && visited.count(edge.second) == 0) {
                // The root is not inserted up front, so it counts only when a link returns to it:
                // with A to B and B to A, a visit from A gives 2.
                visited.insert(edge.second);
                pending.push(edge.second);
            }
        }
    }
    return visited.size();
}

static EdgeList edgesOf(const list<Album> &l)
{
    EdgeList e;
    for (const Album &a : l)
        e.push_back(make_pair(a.getTitolo(), a.getCollegamentoA()));
    return e;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    EdgeList edges = edgesOf(content);
    return visit(edges, edges.front().first);
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;

    int biggest = -1;
    set<string> done;
    EdgeList edges = edgesOf(content);
    for (const auto &edge : edges) {
        if (done.count(edge.first))
            continue;
        // Albums with the same title share one visit, which already follows the links of all of
        // them.
        done.insert(edge.first);
        int n = visit(edges, edge.first);
        if (n > biggest)
            biggest = n;
    }
    return biggest;
}

// Min-heap of prices: after n/2 pops the top is the element at n/2.
int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;

    size_t pops = content.size() / 2;
    priority_queue<int, vector<int>, greater<int>> heap;
    for (const Album &a : content)
        heap.push(a.getPrezzo());
    for (size_t i = 0; i < pops; i++)
        heap.pop();
    return heap.top();
}

// Author ranking in a heap: more albums first, then the earlier first
// album (stored negated so that the larger value wins).
int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;

    int position = 0;
    map<string, int> money, firstAt, albums;
    for (const Album &a : content) {
        string who = a.getAutore();
        money[who] += a.getPrezzo();
        // This test has to come before the increment, which creates the entry and would make every
        // author look already seen.
        if (albums.find(who) == albums.end())
            firstAt[who] = position;
        albums[who]++;
        position++;
    }

    priority_queue<tuple<int, int, string>> ranking;
    for (const auto &entry : albums)
        ranking.push(make_tuple(entry.second, -firstAt[entry.first], entry.first));
    // The name sits last in the tuple to serve as the key into money.
    return money[get<2>(ranking.top())];
}
