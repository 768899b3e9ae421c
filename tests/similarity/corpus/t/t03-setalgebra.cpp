/*
 * Answers the archive queries using sorted sets, with -1 for an empty archive. The link queries
 * rest on closureSize, which grows a reached set round by round from the targets that successorsOf
 * finds in one pass over the list. The widest-reach query tries every distinct title as seed, the
 * other only the first album's. The author query counts, then sums, and the price query steps
 * through a multiset.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

typedef std::set<std::string> StringSet;

// All links leaving any title of the frontier.
static StringSet successorsOf(const std::list<Album>& shelf, const StringSet& frontier) {
    // Links shared by several albums collapse into one entry here, so a round handles each target
    // once.
    StringSet out;
    for (std::list<Album>::const_iterator it = shelf.begin(); it != shelf.end(); ++it)
        if (frontier.count(it->getTitolo()))
            out.insert(it->getCollegamentoA());
    return out;
}

// Grows the reached set one frontier at a time: new = succ(frontier) - reached.
static int closureSize(const std::list<Album>& shelf, const std::string& seed) {
    // Starts empty, without the seed: a lone link from A to B gives 1, and a link from A to itself
    // also gives 1.
    StringSet reached;
    StringSet frontier;
    frontier.insert(seed);
    while (!frontier.empty()) {
        StringSet next = successorsOf(shelf, frontier);
        StringSet fresh;
        // What is left is the targets not met in earlier rounds. As reached can only grow within
        // the finite set of links, some round leaves this empty and the loop stops.
        std::set_difference(next.begin(), next.end(), reached.begin(), reached.end(),
                            std::inserter(fresh, fresh.begin()));
        StringSet grown;
        std::set_union(reached.begin(), reached.end(), fresh.begin(), fresh.end(),
                       std::inserter(grown, grown.begin()));
        // Both swaps come after the union is complete, since it reads reached and fresh.
        reached.swap(grown);
        frontier.swap(fresh);
    }
    return (int)reached.size();
}

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    StringSet handled;
    std::string champion;
    int championCount = 0;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        std::string who = it->getAutore();
        if (!handled.insert(who).second)
            continue; // this author was already counted at their first album
        int howMany = 0;
        // Starting at the author's first album still covers all of their albums.
        for (std::list<Album>::iterator jt = it; jt != content.end(); ++jt)
            if (jt->getAutore() == who)
                howMany++;
        // Strictly more is needed to take over, so equal counts favour the author who appears
        // first.
        if (howMany > championCount) {
            championCount = howMany;
            champion = who;
        }
    }
    int sum = 0;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        if (it->getAutore() == champion)
            sum += it->getPrezzo();
    return sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    std::multiset<int> bag;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        bag.insert(it->getPrezzo());
    // Position n/2 counted from 0: three prices give 1, four give 2. It is below the size for any
    // non-empty bag, so the loop below reaches it.
    int target = (int)bag.size() / 2;
    int pos = 0;
    for (std::multiset<int>::iterator it = bag.begin(); it != bag.end(); ++it, ++pos)
        if (pos == target)
            return *it;
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    // Removes repeated titles, which would only repeat the same closure.
    StringSet seeds;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        seeds.insert(it->getTitolo());
    int best = -1;
    for (StringSet::iterator s = seeds.begin(); s != seeds.end(); ++s)
        best = std::max(best, closureSize(content, *s));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return closureSize(content, content.begin()->getTitolo());
}
