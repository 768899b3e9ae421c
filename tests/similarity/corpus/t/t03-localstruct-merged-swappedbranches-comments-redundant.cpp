/*
 * Answers the archive queries with ordered sets. The two link queries are thin calls to linkQuery,
 * which builds a Closure over the list and asks it for the reach of one title or of every distinct
 * title. The author query counts each author once and then sums their prices, and the price query
 * walks a multiset to the middle. An empty archive gives -1 everywhere.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

// The set algebra below needs sorted ranges, which iterating a std::set provides.
typedef std::set<std::string> StringSet;

// Reachability by set algebra: each round adds succ(frontier) \ reached.
struct Closure {
    // Held by reference, so the list must outlive the Closure.
    const std::list<Album>& shelf;
    explicit Closure(const std::list<Album>& s) : shelf(s) {}

    // Expands a whole frontier per round until a round finds nothing new. With links A to B and B
    // to A, seed A adds B, then A, then nothing, and the result is 2. The seed counts only because
    // a link leads back to it.
    int sizeFrom(const std::string& seed) const {
        StringSet reached;
        StringSet frontier;
        frontier.insert(seed);
        int rounds = 0;
        while (!frontier.empty()) {
            StringSet next;
            for (std::list<Album>::const_iterator it = shelf.begin(); it != shelf.end(); ++it)
                if (frontier.count(it->getTitolo()))
                    next.insert(it->getCollegamentoA());
            // Without removing what is already reached, a cycle would keep the frontier non-empty
            // for ever.
            StringSet fresh;
            std::set_difference(next.begin(), next.end(), reached.begin(), reached.end(),
                                std::inserter(fresh, fresh.begin()));
            StringSet grown;
            std::set_union(reached.begin(), reached.end(), fresh.begin(), fresh.end(),
                           std::inserter(grown, grown.begin()));
            if (grown.size() < reached.size())
                break; // cannot happen: a union never shrinks
            // The swap of fresh comes last because grown was built from it; it now becomes the
            // next frontier.
            reached.swap(grown);
            frontier.swap(fresh);
            ++rounds;
        }
        return (int)reached.size();
    }
};

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        StringSet handled;
        std::string champion;
        int championCount = 0;
        for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
            std::string who = it->getAutore();
            if (handled.insert(who).second) {
                int howMany = 0;
                // Counting can start at it, since handled shows that no earlier album has this
                // author.
                for (std::list<Album>::iterator jt = it; jt != content.end(); ++jt)
                    if (jt->getAutore() == who)
                        howMany++;
                // A tie leaves the earlier author as champion.
                if (howMany > championCount) {
                    championCount = howMany;
                    champion = who;
                }
            }
        }
        int sum = 0;
        for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
            if (it->getAutore() == champion)
                sum += it->getPrezzo();
        return sum;
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        // A multiset keeps equal prices apart: 4, 4, 9 has 4 at position 1, where a plain set
        // would have 9.
        std::multiset<int> bag;
        for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
            bag.insert(it->getPrezzo());
        int target = (int)bag.size() / 2;
        int pos = 0;
        int answer = -1;
        for (std::multiset<int>::iterator it = bag.begin(); it != bag.end(); ++it, ++pos)
            if (pos == target)
                answer = *it;
        return answer;
    }
    return -1;
}

// One body for both link queries: onlyFirst picks the first album's title.
static int linkQuery(const std::list<Album>& content, bool onlyFirst) {
    if (!content.empty()) {
        Closure algebra(content);
        if (!onlyFirst) {
            // Collecting titles in a set means a repeated title is measured once.
            StringSet seeds;
            for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
                seeds.insert(it->getTitolo());
            int best = -1;
            for (StringSet::iterator s = seeds.begin(); s != seeds.end(); ++s)
                best = std::max(best, algebra.sizeFrom(*s));
            return best;
        }
        return algebra.sizeFrom(content.begin()->getTitolo());
    }
    return -1;
}

int ArchivioMusicale::metodo3() { return linkQuery(content, false); }

int ArchivioMusicale::metodo4() { return linkQuery(content, true); }
