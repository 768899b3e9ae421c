/*
 * Gives four answers about the album list, each -1 when the list is empty. metodo1 and metodo2
 * deal with authors and prices on their own, while metodo3 and metodo4 build a title-to-links map
 * and measure the sets returned by reachable. That function looks in the cache first and otherwise
 * runs collect, a recursive walk that caches a title's set once it is known to be complete. The
 * cache belongs to the calling method, so nothing is kept between calls.
 */
#include "ArchivioMusicale.h"

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>

using namespace std;

typedef map<string, set<string> > Cache;
typedef map<string, set<string> > Links;

static bool cheaper(const Album& x, const Album& y)
{
    return x.getPrezzo() < y.getPrezzo();
}

static Links linksOf(const list<Album>& albums)
{
    Links links;
    for (list<Album>::const_iterator a = albums.begin(); a != albums.end(); ++a)
        links[a->getTitolo()].insert(a->getCollegamentoA());
    return links;
}

// Puts into `out` what is reachable from `title` and says whether that set is
// complete. It is not when the walk ran into a title already opened in this
// walk and not yet cached (a cycle): then only the first caller, who sees the
// whole walk, may trust the set.
static bool collect(const string& title, const Links& links, Cache& cache,
                    set<string>& opened, set<string>& out)
{
    bool complete = true;
    // Marking the title before following its links is what stops the recursion on a cycle,
    // including an album that links to itself.
    opened.insert(title);
    Links::const_iterator node = links.find(title);
    if (node != links.end()) {
        for (set<string>::const_iterator l = node->second.begin(); l != node->second.end(); ++l) {
            // The cache is consulted before opened, so a title finished earlier in this walk is
            // reused as a complete set and leaves the flag alone.
            Cache::const_iterator known = cache.find(*l);
            if (known != cache.end()) {
                out.insert(known->second.begin(), known->second.end());
            } else if (opened.count(*l)) {
                complete = false;
            } else {
                set<string> below;
                if (!collect(*l, links, cache, opened, below))
                    complete = false;
                out.insert(below.begin(), below.end());
            }
            // Needed in all three cases above: neither a cached set nor below has to contain the
            // link's own title.
            out.insert(*l);
        }
    }
    if (complete)
        cache[title] = out;
    return complete;
}

static const set<string>& reachable(const string& start, const Links& links, Cache& cache)
{
    Cache::const_iterator known = cache.find(start);
    if (known != cache.end())
        return known->second;
    // opened starts empty for each walk. Carried over from an earlier one, it would make uncached
    // titles look like cycles and cut the walk short.
    set<string> opened, out;
    collect(start, links, cache, opened, out);
    // The returned reference points into the cache, whose map nodes do not move on later inserts,
    // so it lasts as long as the entry and the cache do.
    return cache[start] = out;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    list<Album> sorted(content);
    // The copy is sorted so that content keeps its order, on which the tie rule of metodo1 and the
    // starting album of metodo4 depend.
    sorted.sort(cheaper);
    list<Album>::const_iterator mid = sorted.begin();
    advance(mid, sorted.size() / 2);
    return mid->getPrezzo();
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    map<string, pair<int, int> > stats;  // author -> (albums, total price)
    for (list<Album>::const_iterator a = content.begin(); a != content.end(); ++a) {
        pair<int, int>& s = stats[a->getAutore()];
        s.second += a->getPrezzo();
        s.first += 1;
    }
    int bestTotal = 0, bestCount = 0;
    for (list<Album>::const_iterator a = content.begin(); a != content.end(); ++a) {
        const pair<int, int>& s = stats[a->getAutore()];
        // The strict test lets the first author in list order keep the lead on a tie; seeing the
        // same author again changes nothing.
        if (s.first > bestCount) {
            bestCount = s.first;
            bestTotal = s.second;
        }
    }
    return bestTotal;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    Cache cache;
    Links links = linksOf(content);
    return (int)reachable(content.front().getTitolo(), links, cache).size();
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    int best = 0;
    Cache cache;
    Links links = linksOf(content);
    for (Links::const_iterator t = links.begin(); t != links.end(); ++t) {
        int n = (int)reachable(t->first, links, cache).size();
        if (n > best)
            best = n;
    }
    return best;
}
