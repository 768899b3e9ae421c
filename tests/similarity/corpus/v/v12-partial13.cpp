/*
 * Answers the four album queries in two styles. The author query and the widest-reach query go
 * through static helpers that return results by reference, the latter with a queue-based walk. The
 * middle price is found by ranking each price against all others without sorting, and the reach of
 * the first album by relaxing hop distances until they settle. Both ways of counting reach leave
 * out the start unless a link leads to it.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

// ---- queries 1 and 3

static void numberBy(const std::list<Album>& lst, const std::string& who, int& result) {
    result = 0;
    // The comparison yields 0 or 1, so adding it counts the matches.
    for (std::list<Album>::const_iterator p = lst.begin(); p != lst.end(); ++p) result += p->getAutore() == who;
}

static void bestAuthor(const std::list<Album>& lst, std::string& result) {
    int record = 0;
    for (std::list<Album>::const_iterator p = lst.begin(); p != lst.end(); ++p) {
        int k;
        numberBy(lst, p->getAutore(), k);
        // An equal count does not replace the record, so the earliest author in the list wins a
        // tie.
        if (!(k > record)) continue;
        record = k;
        result = p->getAutore();
    }
}

static void spentOn(const std::list<Album>& lst, const std::string& who, int& result) {
    result = 0;
    for (std::list<Album>::const_iterator p = lst.begin(); p != lst.end(); ++p)
        if (p->getAutore() == who) result += p->getPrezzo();
}

static void nextOf(const std::list<Album>& lst, const std::string& t, std::deque<std::string>& result) {
    result.clear();
    for (std::list<Album>::const_iterator p = lst.begin(); p != lst.end(); ++p)
        if (p->getTitolo() == t) result.push_back(p->getCollegamentoA());
}

static void propagate(const std::list<Album>& lst, const std::string& origin, int& result) {
    std::deque<std::string> met;
    std::deque<std::string> wait(1, origin);
    std::deque<std::string> near;
    while (!wait.empty()) {
        const std::string cur = wait.front();
        wait.pop_front();
        nextOf(lst, cur, near);
        for (std::deque<std::string>::const_iterator n = near.begin(); n != near.end(); ++n) {
            // A title enters met and wait together and once at most, which bounds the loop even
            // when links form a cycle.
            if (std::count(met.begin(), met.end(), *n) != 0) continue;
            met.push_back(*n);
            wait.push_back(*n);
        }
    }
    result = static_cast<int>(met.size());
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::string who;
    bestAuthor(content, who);
    int paid;
    spentOn(content, who, paid);
    return paid;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    int top = -1;
    for (std::list<Album>::const_iterator p = content.begin(); p != content.end(); ++p) {
        int got;
        propagate(content, p->getTitolo(), got);
        top = std::max(top, got);
    }
    return top;
}

// ---- queries 2 and 4

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> costs;
    for (const Album& a : content) costs.push_back(a.getPrezzo());
    // the answer is a value with at most n/2 smaller ones and more than n/2 not larger
    const int want = static_cast<int>(costs.size()) / 2;
    int answer = costs[0];
    bool have = false;
    for (int c : costs) {
        int smaller = 0, notLarger = 0;
        for (int d : costs) {
            if (d < c) ++smaller;
            if (d <= c) ++notLarger;
        }
        // With prices 9, 3, 5, 5 want is 2: 9 has 3 smaller ones and fails, 3 has just 1 not
        // larger and fails, 5 has 1 smaller and 3 not larger and is taken. Duplicates of the
        // answer pass too, and have keeps the first.
        if (smaller <= want && want < notLarger && !have) {
            answer = c;
            have = true;
        }
    }
    return answer;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    // hop distance of every title from the start, relaxed until nothing changes
    std::map<std::string, int> hops;
    const std::string start = content.front().getTitolo();
    bool changed = true;
    // One pass may not be enough, because an album can stand before the one that makes its title
    // reachable. Distances start at 1 or more and are only ever lowered, so the passes come to an
    // end.
    while (changed) {
        changed = false;
        for (const Album& a : content) {
            const bool fromStart = a.getTitolo() == start;
            std::map<std::string, int>::const_iterator src = hops.find(a.getTitolo());
            if (!fromStart && src == hops.end()) continue;
            // The start counts as distance 0 without an entry of its own. With links A to B and B
            // to A, starting at A, B gets 1 and A gets 2, so the result is 2.
            const int d = fromStart ? 1 : src->second + 1;
            std::map<std::string, int>::iterator dst = hops.find(a.getCollegamentoA());
            if (dst == hops.end()) {
                hops[a.getCollegamentoA()] = d;
                changed = true;
            } else if (d < dst->second) {
                dst->second = d;
                changed = true;
            }
        }
    }
    // The distances serve just to drive the loop; the answer is the number of titles that received
    // one.
    return static_cast<int>(hops.size());
}
