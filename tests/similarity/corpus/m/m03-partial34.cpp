/*
 * Answers four queries directly from the list, using ordered maps where counting or ranking is
 * needed. metodo1 finds the author with the most albums and sums that author's prices, and metodo2
 * finds the middle price from a histogram without sorting a list. metodo3 and metodo4 share
 * linksOf and spread, which count the names reached by following links. All return -1 on an empty
 * list.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // author -> (albums so far, position of the first one)
    std::map<std::string, std::pair<int, int>> seen;
    int pos = 0;
    for (const Album& a : content) {
        // insert leaves an existing entry alone and returns it, so the position stays that of the
        // author's first album while the count goes up.
        auto ins = seen.insert({a.getAutore(), {0, pos}});
        ins.first->second.first++;
        pos++;
    }
    std::string who;
    int most = 0, earliest = 0;
    for (const auto& entry : seen) {
        const int n = entry.second.first, at = entry.second.second;
        // The map runs in name order, not list order, so ties need the position. For authors
        // Z,A,A,Z, A is picked first with (2,1), then Z with (2,0) replaces it.
        if (n > most || (n == most && at < earliest)) {
            who = entry.first;
            most = n;
            earliest = at;
        }
    }
    int total = 0;
    for (const Album& a : content)
        if (a.getAutore() == who) total += a.getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // how many albums cost each price, walked from the cheapest
    std::map<int, int> histogram;
    for (const Album& a : content) histogram[a.getPrezzo()]++;
    int rank = static_cast<int>(content.size() / 2);
    for (const auto& bucket : histogram) {
        // `rank` is how many cheaper albums are still to be skipped. Prices 5,5,9,20 give rank 2;
        // the bucket for 5 uses up both, and 9 is returned with rank 0.
        if (rank < bucket.second) return bucket.first;
        rank -= bucket.second;
    }
    // The bucket counts add up to the list size, which is greater than the starting rank, so the
    // loop has returned before this point.
    return histogram.rbegin()->first;
}

namespace {

typedef std::set<std::string> NameSet;
typedef std::map<std::string, NameSet> Links;
typedef std::vector<std::string> Queue;

Links linksOf(const std::list<Album>& albums) {
    Links l;
    for (const Album& a : albums) l[a.getTitolo()].insert(a.getCollegamentoA());
    return l;
}

NameSet targetsOf(const Links& l, const std::string& name) {
    Links::const_iterator it = l.find(name);
    if (it == l.end()) return NameSet();
    return it->second;
}

// expands queue[at], then the rest of the queue, carrying what was reached
NameSet expand(const Links& l, const Queue& queue, size_t at, const NameSet& reached) {
    // Entries before `at` are done; the call ends once no new name has lengthened the queue.
    if (at == queue.size()) return reached;
    Queue longer = queue;
    NameSet more = reached;
    NameSet targets = targetsOf(l, queue[at]);
    for (NameSet::const_iterator t = targets.begin(); t != targets.end(); ++t)
        if (more.insert(*t).second) longer.push_back(*t);
    return expand(l, longer, at + 1, more);
}

int spread(const Links& l, const std::string& name) {
    // The starting name is queued but not yet reached, so it counts only if a link leads back to
    // it.
    return static_cast<int>(expand(l, Queue(1, name), 0, NameSet()).size());
}

}  // namespace

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    const Links l = linksOf(content);
    int widest = -1;
    for (const Album& a : content) {
        const int s = spread(l, a.getTitolo());
        if (s > widest) widest = s;
    }
    return widest;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return spread(linksOf(content), content.front().getTitolo());
}
