/*
 * Answers the album questions with hash containers: author counts in an unordered_map, and links
 * in an unordered multimap walked by recursion. Hash order varies, but only set sizes are returned
 * from the walks, so it does not affect results.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>

using std::string;
using Graph = std::unordered_multimap<string, string>;

// depth-first, recursive
static void go(const Graph& net, const string& at, std::unordered_set<string>& hit)
{
    auto rng = net.equal_range(at);
    for (auto e = rng.first; e != rng.second; ++e)
    {
        // insert reports whether the target is new; descending only then makes cycles end.
        if (hit.insert(e->second).second)
        {
            go(net, e->second, hit);
        }
    }
}

static int cover(const Graph& net, const string& root)
{
    std::unordered_set<string> hit;
    go(net, root, hit);
    return (int)hit.size();
}

static Graph build(const std::list<Album>& lib)
{
    Graph net;
    for (auto& x : lib)
    {
        // Equal titles keep separate entries, one for each album's link.
        net.emplace(x.getTitolo(), x.getCollegamentoA());
    }
    return net;
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
    {
        return -1;
    }
    std::unordered_map<string, int> freq;
    for (auto& x : content)
    {
        ++freq[x.getAutore()];
    }
    string who;
    int hi = 0, sum = 0;
    for (auto& x : content)
    {
        // Used as an if: on a higher count it stores count and author, and the trailing 0 just
        // gives both branches the same type. Strict > lets the first author in list order keep a
        // tie.
        freq[x.getAutore()] > hi ? (hi = freq[x.getAutore()], who = x.getAutore(), 0) : 0;
    }
    for (auto& x : content)
    {
        sum += x.getAutore() == who ? x.getPrezzo() : 0;
    }
    return sum;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
    {
        return -1;
    }
    std::multiset<int> bag;
    for (auto& x : content)
    {
        bag.insert(x.getPrezzo());
    }
    // The multiset iterates in ascending order and keeps duplicates: for 5, 5, 8, 9 two steps
    // reach 8.
    return *std::next(bag.begin(), (long)bag.size() / 2);
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
    {
        return -1;
    }
    auto net = build(content);
    int out = -1;
    for (auto& x : content)
    {
        // A repeated title is walked again with the same result, which leaves the maximum
        // unchanged.
        out = std::max(out, cover(net, x.getTitolo()));
    }
    return out;
}

int ArchivioMusicale::metodo4()
{
    return content.empty() ? -1 : cover(build(content), content.front().getTitolo());
}
