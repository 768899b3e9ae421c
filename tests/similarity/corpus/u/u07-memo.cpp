/*
 * Answers the author, middle price and link queries on the album list, with -1 for an empty one.
 * buildEdges maps each title to its links, collect follows them recursively into a set, and reach
 * stores the size of that set under the starting title. The memo lives for one query, so it never
 * outlasts the edges it was computed from.
 */
#include "ArchivioMusicale.h"
#include <map>
#include <set>
#include <string>
#include <vector>

// Reachable titles are computed recursively; each title's set is kept in a
// memo so a second start from a known title costs nothing.

static void collect(const std::multimap<std::string, std::string>& edges, const std::string& node,
                    std::set<std::string>& out)
{
    auto range = edges.equal_range(node);
    for (auto e = range.first; e != range.second; ++e) {
        // Recursing only on a first insertion makes cycles end: with A->B and B->A, starting at A
        // adds B, then A, and the second visit to A finds B already present. The result is 2,
        // start included.
        if (out.insert(e->second).second) collect(edges, e->second, out);
    }
}

static int reach(const std::multimap<std::string, std::string>& edges, const std::string& node,
                 std::map<std::string, int>& memo)
{
    std::map<std::string, int>::iterator hit = memo.find(node);
    if (hit != memo.end()) return hit->second;
    std::set<std::string> out;
    collect(edges, node, out);
    // The memo keeps the count and not the set, so titles passed through by collect gain no entry
    // of their own.
    memo[node] = (int)out.size();
    return memo[node];
}

static std::multimap<std::string, std::string> buildEdges(const std::list<Album>& c)
{
    std::multimap<std::string, std::string> edges;
    for (std::list<Album>::const_iterator p = c.begin(); p != c.end(); ++p)
        edges.insert(std::make_pair(p->getTitolo(), p->getCollegamentoA()));
    return edges;
}

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    std::string chief;
    int chiefCount = -1;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); ++p) {
        int n = 0;
        for (std::list<Album>::iterator q = content.begin(); q != content.end(); ++q)
            if (q->getAutore() == p->getAutore()) n++;
        // A strict test means that authors with equal counts are decided by list order, the
        // earlier one winning.
        if (n > chiefCount) {
            chiefCount = n;
            chief = p->getAutore();
        }
    }
    int sum = 0;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); ++p)
        if (p->getAutore() == chief) sum += p->getPrezzo();
    return sum;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    // the answer is the price with fewer than n/2+1 prices below it and more than n/2 at or below it
    int pos = (int)content.size() / 2;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); ++p) {
        int below = 0, upTo = 0;
        for (std::list<Album>::iterator q = content.begin(); q != content.end(); ++q) {
            if (q->getPrezzo() < p->getPrezzo()) below++;
            if (q->getPrezzo() <= p->getPrezzo()) upTo++;
        }
        // Equal prices share a run of sorted positions from below to upTo-1. For 7, 7, 9 pos is 1,
        // and 7 covers 0 to 1, so the first album already matches.
        if (below <= pos && pos < upTo) return p->getPrezzo();
    }
    return -1;
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    std::multimap<std::string, std::string> edges = buildEdges(content);
    std::map<std::string, int> memo;
    int best = -1;
    // Every album's title is tried as a start, since a title reached from others can still have a
    // smaller reach than they do.
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); ++p) {
        int r = reach(edges, p->getTitolo(), memo);
        if (r > best) best = r;
    }
    return best;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    std::map<std::string, int> memo;
    return reach(buildEdges(content), content.front().getTitolo(), memo);
}
