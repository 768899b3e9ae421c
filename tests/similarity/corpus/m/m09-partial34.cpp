/*
 * Computes price and link figures over content, with -1 for an empty list. Author statistics are
 * kept in parallel deques searched linearly, and the middle price is read after a bubble sort. The
 * link figures share an edge map from title to direct targets and a queue-based walk that counts
 * the distinct titles reached.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <deque>
#include <queue>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    std::deque<std::string> names;
    std::deque<int> counts, sums;
    for (const Album& a : content)
    {
        // Position k describes the same author in names, counts and sums, so the three must grow
        // together. New authors go to the back, which keeps them in order of first appearance.
        auto where = std::find(names.begin(), names.end(), a.getAutore());
        if (where == names.end())
        {
            names.push_back(a.getAutore());
            counts.push_back(1);
            sums.push_back(a.getPrezzo());
        }
        else
        {
            size_t k = where - names.begin();
            counts[k]++;
            sums[k] += a.getPrezzo();
        }
    }
    size_t best = 0;
    // A later author replaces best only with more albums, so ties go to the earlier one.
    for (size_t k = 1; k < names.size(); k++)
        if (counts[k] > counts[best])
            best = k;
    return sums[best];
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::deque<int> d;
    for (const Album& a : content)
        d.push_back(a.getPrezzo());
    bool swapped = true;
    for (size_t pass = 0; swapped; pass++)
    {
        swapped = false;
        // After each pass the largest remaining price is in place, so the next pass stops one
        // earlier. A pass without swaps ends the sort: 30, 10, 20 becomes 10, 20, 30 in the first
        // pass, the second only confirms it, and d[1] = 20 is returned.
        for (size_t k = 0; k + 1 < d.size() - pass; k++)
            if (d[k] > d[k + 1])
            {
                std::swap(d[k], d[k + 1]);
                swapped = true;
            }
    }
    return d[d.size() / 2];
}

using Edges = std::unordered_map<std::string, std::vector<std::string>>;

static int countFrom(const Edges& edges, const std::string& origin)
{
    std::unordered_set<std::string> got;
    std::queue<std::string> todo;
    todo.push(origin);
    while (!todo.empty())
    {
        // Copied, because pop destroys the front element.
        auto title = todo.front();
        todo.pop();
        auto out = edges.find(title);
        if (out == edges.end())
            continue;
        // origin is not in got at first, so it is counted only when some edge leads back to it.
        for (auto t = out->second.begin(); t != out->second.end(); ++t)
            if (got.count(*t) == 0)
            {
                got.insert(*t);
                todo.push(*t);
            }
    }
    return (int)got.size();
}

static Edges edgesOf(const std::list<Album>& albums)
{
    Edges edges;
    for (auto a = albums.begin(); a != albums.end(); ++a)
        edges[a->getTitolo()].push_back(a->getCollegamentoA());
    return edges;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    Edges edges = edgesOf(content);
    return countFrom(edges, content.begin()->getTitolo());
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    Edges edges = edgesOf(content);
    // Keeps the count per title, so albums with the same title do not repeat the walk.
    std::unordered_map<std::string, int> known;
    int most = -1;
    for (auto a = content.begin(); a != content.end(); ++a)
    {
        auto title = a->getTitolo();
        auto k = known.find(title);
        if (k == known.end())
            k = known.insert({title, countFrom(edges, title)}).first;
        if (k->second > most)
            most = k->second;
    }
    return most;
}
