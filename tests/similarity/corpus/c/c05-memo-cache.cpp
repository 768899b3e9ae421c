/*
 * Answers four queries on the album list, returning -1 for an empty one. The link queries turn the
 * list into a map from title to linked titles, and reachable returns the set of titles that can be
 * reached from a start. It takes the set from the cache or has collect build it by recursion,
 * which also caches the complete sets found on the way. metodo3 shares one cache among all its
 * starts, so later walks can reuse earlier ones.
 */
#include "ArchivioMusicale.h"

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>

using namespace std;

typedef map<string, set<string> > Links;
typedef map<string, set<string> > Cache;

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
    // Must come before the recursion: a cycle leading back to this title is then recognised and
    // does not recurse forever.
    opened.insert(title);
    bool complete = true;
    Links::const_iterator node = links.find(title);
    if (node != links.end()) {
        for (set<string>::const_iterator l = node->second.begin(); l != node->second.end(); ++l) {
            // The link itself is added here because its own cached set holds it only if it lies on
            // a cycle.
            out.insert(*l);
            Cache::const_iterator known = cache.find(*l);
            if (known != cache.end()) {
                out.insert(known->second.begin(), known->second.end());
            } else if (opened.count(*l)) {
                complete = false;
            } else {
                // A separate set is needed, since the callee may cache what it is given; passing
                // out would mix this title's other links into that entry.
                set<string> below;
                if (!collect(*l, links, cache, opened, below))
                    complete = false;
                out.insert(below.begin(), below.end());
            }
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
    set<string> opened, out;
    collect(start, links, cache, opened, out);
    // Stores the set even if collect reported it incomplete, as the start of a walk gathers what
    // all opened titles contributed. For A->B and B->A, starting at A: B sees A opened and stays
    // uncached, but A ends with {A, B}.
    return cache[start] = out;
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    map<string, pair<int, int> > stats;  // author -> (albums, total price)
    for (list<Album>::const_iterator a = content.begin(); a != content.end(); ++a) {
        pair<int, int>& s = stats[a->getAutore()];
        s.first += 1;
        s.second += a->getPrezzo();
    }
    int bestCount = 0, bestTotal = 0;
    // Goes through the albums again, not the map, so that with the strict comparison a tie goes to
    // the author appearing first in the list, not first in the alphabet.
    for (list<Album>::const_iterator a = content.begin(); a != content.end(); ++a) {
        const pair<int, int>& s = stats[a->getAutore()];
        if (s.first > bestCount) {
            bestCount = s.first;
            bestTotal = s.second;
        }
    }
    return bestTotal;
}

static bool cheaper(const Album& x, const Album& y)
{
    return x.getPrezzo() < y.getPrezzo();
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    list<Album> sorted(content);
    sorted.sort(cheaper);
    list<Album>::const_iterator mid = sorted.begin();
    // Steps to position n/2 from the front: 2 steps for 4 or 5 albums, so an even count yields the
    // upper middle.
    advance(mid, sorted.size() / 2);
    return mid->getPrezzo();
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    Links links = linksOf(content);
    Cache cache;
    int best = 0;
    for (Links::const_iterator t = links.begin(); t != links.end(); ++t) {
        int n = (int)reachable(t->first, links, cache).size();
        if (n > best)
            best = n;
    }
    return best;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    Links links = linksOf(content);
    Cache cache;
    return (int)reachable(content.front().getTitolo(), links, cache).size();
}
