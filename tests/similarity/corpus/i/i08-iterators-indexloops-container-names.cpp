/*
 * Runs the archive queries on deques copied from the album list, moving through them with
 * iterators. Where two deques describe the same records, their iterators advance in step, so equal
 * positions always belong to one record. The author query tracks its leader as an iterator, the
 * cost query sorts, and the reach queries search outward from a name with a list of names still to
 * expand. Each query leaves early with -1 when there are no records.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <cassert>
#include <deque>
#include <set>
#include <string>

/// The records' artists, in list order.
static std::deque<std::string> artistsOf(const std::list<Album>& records) {
    std::deque<std::string> artists;
    for (std::list<Album>::const_iterator r = records.begin(); r != records.end(); ++r) artists.push_back(r->getAutore());
    return artists;
}

/// The records' costs, in list order.
static std::deque<int> costsOf(const std::list<Album>& records) {
    std::deque<int> costs;
    for (std::list<Album>::const_iterator r = records.begin(); r != records.end(); ++r) costs.push_back(r->getPrezzo());
    return costs;
}

/// True when `pos` can be used to index a sequence of length `len`.
static bool inRange(std::size_t pos, std::size_t len) { return pos < len; }

/// How many entries of `artists` equal `artist`.
static int frequency(const std::deque<std::string>& artists, const std::string& artist) {
    int freq = 0;
    for (std::deque<std::string>::const_iterator a = artists.begin(); a != artists.end(); ++a) {
        if (*a == artist) ++freq;
    }
    assert(freq >= 0);
    return freq;
}

/// Distinct names at the end of a chain of one or more links from `origin`.
static int reachableNames(const std::deque<std::string>& names, const std::deque<std::string>& targets,
                          const std::string& origin) {
    // target is advanced once per name and dereferenced without its own end test, so equal lengths
    // are what keep it in range.
    assert(names.size() == targets.size());
    std::set<std::string> marked;
    std::deque<std::string> todo{origin};
    while (!todo.empty()) {
        // The name is copied out before it is removed. Taking from the back makes the search
        // depth-first, though the order does not affect the final count.
        const std::string here = todo.back();
        todo.pop_back();
        std::deque<std::string>::const_iterator target = targets.begin();
        // Both iterators move in the loop header, so the continue statements below cannot put them
        // out of step.
        for (std::deque<std::string>::const_iterator name = names.begin(); name != names.end(); ++name, ++target) {
            if (*name != here) continue;
            if (marked.count(*target) != 0) continue;
            // Marking at the moment of queueing keeps a name linked from several records from
            // being queued again. For A to B, B to C and C to B, starting at A marks B and C,
            // giving 2.
            marked.insert(*target);
            todo.push_back(*target);
        }
    }
    return static_cast<int>(marked.size());
}

/// Names and targets of the records, position by position.
static void unzipLinks(const std::list<Album>& records, std::deque<std::string>& names,
                       std::deque<std::string>& targets) {
    names.clear();
    targets.clear();
    for (std::list<Album>::const_iterator r = records.begin(); r != records.end(); ++r) {
        names.push_back(r->getTitolo());
        targets.push_back(r->getCollegamentoA());
    }
    assert(names.size() == records.size());
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    const std::deque<std::string> artists = artistsOf(content);
    const std::deque<int> costs = costsOf(content);
    assert(artists.size() == costs.size());

    std::deque<std::string>::const_iterator leader = artists.begin();
    int leaderFreq = -1;
    for (std::deque<std::string>::const_iterator a = artists.begin(); a != artists.end(); ++a) {
        const int freq = frequency(artists, *a);
        // Only a strictly higher frequency replaces the leader, so a tie stays with the artist
        // listed first.
        if (freq <= leaderFreq) continue;
        leaderFreq = freq;
        leader = a;
    }
    // The distance from begin turns the iterator back into a position, which must lie before the
    // end for *leader to be readable.
    assert(inRange(static_cast<std::size_t>(leader - artists.begin()), artists.size()));

    int total = 0;
    std::deque<int>::const_iterator c = costs.begin();
    // c follows a through the costs, pairing every artist with the cost of the same record.
    for (std::deque<std::string>::const_iterator a = artists.begin(); a != artists.end(); ++a, ++c) {
        if (*a == *leader) total += *c;
    }
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::deque<int> costs = costsOf(content);
    std::sort(costs.begin(), costs.end());
    // Three costs give position 1 and four give position 2, the higher of the two middle ones.
    const std::size_t half = costs.size() / 2;
    if (!inRange(half, costs.size())) return -1;
    return costs.at(half);
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::deque<std::string> names;
    std::deque<std::string> targets;
    unzipLinks(content, names, targets);

    int most = -1;
    for (std::deque<std::string>::const_iterator n = names.begin(); n != names.end(); ++n) {
        const int got = reachableNames(names, targets, *n);
        // n comes from names, so the search matches at least that record and marks its target.
        assert(got >= 1);
        most = std::max(most, got);
    }
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::deque<std::string> names;
    std::deque<std::string> targets;
    unzipLinks(content, names, targets);
    assert(!names.empty());
    return reachableNames(names, targets, names.front());
}
