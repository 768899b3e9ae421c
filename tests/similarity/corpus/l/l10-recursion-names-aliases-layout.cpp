/*
 * Runs four queries on the album list, with -1 as the result for an empty one. Author counts and
 * sums are tallied by name, and the middle price is read from a sorted copy. Both link queries
 * seed a set with the direct links of a title, then let a recursive step enlarge it until it stops
 * growing.
 */
#include "ArchivioMusicale.h"
#include <map>
#include <set>
#include <string>
using namespace std;

typedef set<string> Titles;
typedef list<Album> Albums;
typedef map<string, int> Tally;

// one more round of links; if it added something, go again
static void grow(const Albums& all, Titles& got)
{
    size_t was = got.size();
    for (const Album& x : all) if (got.count(x.getTitolo())) got.insert(x.getCollegamentoA());
    // Another call happens only after at least one new title, so the depth cannot exceed the
    // number of distinct links plus one.
    if (got.size() != was) grow(all, got);
}

static Titles reachedFrom(const Albums& all, const string& from)
{
    Titles got;
    for (const Album& x : all) if (x.getTitolo() == from) got.insert(x.getCollegamentoA());
    grow(all, got);
    return got;
}

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    Tally n, euro;
    for (const Album& x : content) { n[x.getAutore()]++; euro[x.getAutore()] += x.getPrezzo(); }
    string lead = content.front().getAutore();
    // A tie keeps lead, so the author met first in the list wins.
    for (const Album& x : content) if (n[x.getAutore()] > n[lead]) lead = x.getAutore();
    return euro[lead];
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    Albums copy = content;
    copy.sort([](const Album& p, const Album& q) { return p.getPrezzo() < q.getPrezzo(); });
    Albums::const_iterator at = copy.begin();
    // Stops at index size / 2: the third of four prices, the third of five.
    for (size_t s = 0; s < copy.size() / 2; s++) ++at;
    return at->getPrezzo();
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    Titles tried;
    int top = -1;
    for (const Album& x : content)
    {
        // A title already tried would give the same set again.
        if (tried.count(x.getTitolo())) continue;
        tried.insert(x.getTitolo());
        int k = (int)reachedFrom(content, x.getTitolo()).size();
        if (k > top) top = k;
    }
    return top;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    return (int)reachedFrom(content, content.front().getTitolo()).size();
}
