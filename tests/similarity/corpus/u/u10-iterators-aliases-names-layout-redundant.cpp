/*
 * Runs the four queries on ordered sets, whose own order replaces explicit sorting. metodo1 goes
 * through three of them: first positions per author, a multiset for counting, and a ranking whose
 * first element is the winner. metodo2 steps to the middle of the price set, while metodo3 and
 * metodo4 store links as pairs and let reachable expand them. An empty list gives -1 throughout.
 */
#include "ArchivioMusicale.h"
#include <cassert>
#include <set>
#include <string>
#include <utility>

using namespace std;

typedef set<pair<string, int>> FirstIndex;
typedef set<pair<string, string>> LinkSet;
typedef set<pair<int, int>> Ordered;

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    FirstIndex firsts;
    int pos = 0;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it, ++pos)
    {
        // Positions start at 0, so a key with -1 sorts before the author's own entry and
        // lower_bound lands on that entry if there is one. Only the first position is stored.
        FirstIndex::iterator f = firsts.lower_bound(make_pair(it->getAutore(), -1));
        if (f == firsts.end() || f->first != it->getAutore())
            firsts.insert(make_pair(it->getAutore(), pos));
    }
    multiset<string> names;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        names.insert(it->getAutore());
    assert(names.size() == content.size());
    Ordered order;
    for (FirstIndex::iterator f = firsts.begin(); f != firsts.end(); ++f)
        order.insert(make_pair(-(int)names.count(f->first), f->second));
    int chosen = order.begin()->second;
    string author;
    pos = 0;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it, ++pos)
        if (pos == chosen)
            author = it->getAutore();
    int total = 0;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        if (it->getAutore() == author)
            total += it->getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    Ordered prices;
    int pos = 0;
    // The position makes each pair unique; with the price alone, the set would drop repeated
    // prices and shift the middle.
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        prices.insert(make_pair(it->getPrezzo(), pos++));
    if (prices.size() != content.size())
        return -1;
    Ordered::iterator mid = prices.begin();
    for (size_t step = 0; step < content.size() / 2; step++)
        ++mid;
    return mid->first;
}

static int reachable(const LinkSet& linkPairs, const string& from)
{
    set<string> seen;
    set<string> open;
    open.insert(from);
    int rounds = 0;
    while (!open.empty())
    {
        rounds++;
        string t = *open.begin();
        open.erase(open.begin());
        for (LinkSet::const_iterator a = linkPairs.lower_bound(make_pair(t, string())); a != linkPairs.end() && a->first == t; ++a)
        {
            // A title is opened here only on its first sighting, so the loop ends on cyclic links.
            if (seen.find(a->second) == seen.end())
            {
                seen.insert(a->second);
                open.insert(a->second);
            }
        }
    }
    assert(rounds >= 1);
    return (int)seen.size();
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    LinkSet linkPairs;
    set<string> origins;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it)
    {
        // Albums with the same title and link collapse into one pair, which leaves the reachable
        // titles unchanged.
        linkPairs.insert(make_pair(it->getTitolo(), it->getCollegamentoA()));
        origins.insert(it->getTitolo());
    }
    int best = -1;
    for (set<string>::iterator o = origins.begin(); o != origins.end(); ++o)
    {
        int r = reachable(linkPairs, *o);
        if (r > best)
            best = r;
    }
    return best;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    LinkSet linkPairs;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        linkPairs.insert(make_pair(it->getTitolo(), it->getCollegamentoA()));
    return reachable(linkPairs, content.begin()->getTitolo());
}
