/*
 * Computes four figures from the album list with explicit iterators, returning -1 when it is
 * empty. The link queries first build a title-to-targets map with arrowsOf, then ask closed for
 * the set a title leads to; closed calls fill on a miss and stores the result in the query's own
 * memo. Because metodo3 passes the same memo for each album, sets found for earlier albums shorten
 * the later walks.
 */
#include "ArchivioMusicale.h"
#include <iterator>
#include <map>
#include <set>
#include <stack>
#include <string>
#include <vector>

namespace
{
typedef std::map<std::string, std::vector<std::string>> Arrows;
typedef std::map<std::string, std::set<std::string>> Memo;

Arrows arrowsOf(const std::list<Album>& l)
{
    Arrows res;
    // Albums that share a title add their targets to the same vector, so that title leads to all
    // of them.
    for (std::list<Album>::const_iterator it = l.begin(); it != l.end(); ++it)
        res[it->getTitolo()].push_back(it->getCollegamentoA());
    return res;
}

// a stack of titles instead of calling itself; a memoised title
// brings its whole set and is not opened again
void fill(const Arrows& arrows, const Memo& memo, const std::string& origin, std::set<std::string>& got)
{
    std::stack<std::string> open;
    open.push(origin);
    while (!open.empty())
    {
        // The title is copied because pop destroys the element that top refers to.
        const std::string cur = open.top();
        open.pop();
        Arrows::const_iterator a = arrows.find(cur);
        // A target that is no album's title has no outgoing links, yet it still counts, since it
        // was put in got when found.
        if (a == arrows.end())
            continue;
        for (std::vector<std::string>::const_iterator to = a->second.begin(); to != a->second.end(); ++to)
        {
            if (got.count(*to))
                continue;
            got.insert(*to);
            Memo::const_iterator m = memo.find(*to);
            // With B to C and A to B, and B already memoised as {C}, starting at A adds B and then
            // C without opening B.
            if (m != memo.end())
                got.insert(m->second.begin(), m->second.end());
            else
                open.push(*to);
        }
    }
}

const std::set<std::string>& closed(const Arrows& arrows, Memo& memo, const std::string& t)
{
    Memo::iterator hit = memo.find(t);
    if (hit != memo.end())
        return hit->second;
    std::set<std::string> got;
    fill(arrows, memo, t, got);
    // Stored only after fill has finished, so a memo entry is never a partial set.
    return memo[t] = got;
}
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    std::map<std::string, int> many, money;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
    {
        many[it->getAutore()]++;
        money[it->getAutore()] += it->getPrezzo();
    }
    std::string head = content.front().getAutore();
    // The strict comparison keeps the current head on a tie, so the author who appears first in
    // the list wins.
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        if (many[it->getAutore()] > many[head])
            head = it->getAutore();
    return money[head];
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::multiset<int> sorted;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        sorted.insert(it->getPrezzo());
    std::multiset<int>::iterator m = sorted.begin();
    // The index rounds down: five prices give position 2, four also give 2, the higher of the
    // middle pair.
    std::advance(m, sorted.size() / 2);
    return *m;
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    const Arrows arrows = arrowsOf(content);
    Memo memo;
    int top = 0;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
    {
        int k = (int)closed(arrows, memo, it->getTitolo()).size();
        if (k > top)
            top = k;
    }
    return top;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    Memo memo;
    return (int)closed(arrowsOf(content), memo, content.front().getTitolo()).size();
}
