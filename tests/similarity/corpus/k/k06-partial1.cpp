/*
 * Finds the album figures with a table of authors, a min-heap for the median and a growing set for
 * reachable titles. The two link methods rest on fixedPoint, which rescans the album list until a
 * pass adds nothing, so it needs no graph or index. An empty list yields -1 before any container
 * is read.
 */
#include "ArchivioMusicale.h"

#include <deque>
#include <functional>
#include <queue>
#include <set>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;

    struct Entry {
        std::string name;
        int count;
        int paid;
    };
    std::deque<Entry> table; // one entry per author, in order of first appearance
    for (std::list<Album>::const_iterator rec = content.begin(); rec != content.end(); ++rec) {
        std::deque<Entry>::iterator e = table.begin();
        while (e != table.end() && e->name != rec->getAutore())
            ++e;
        if (e == table.end()) {
            Entry fresh = {rec->getAutore(), 0, 0};
            table.push_back(fresh);
            // push_back on a deque invalidates its iterators, so e is taken afresh to point at the
            // new entry.
            e = table.end() - 1;
        }
        e->paid += rec->getPrezzo();
        e->count++;
    }
    std::deque<Entry>::const_iterator lead = table.begin();
    // A later entry must have strictly more albums to take the lead, so ties stay with the earlier
    // author.
    for (std::deque<Entry>::const_iterator e = table.begin() + 1; e != table.end(); ++e)
        if (e->count > lead->count)
            lead = e;
    return lead->paid;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    std::priority_queue<int, std::vector<int>, std::greater<int>> heap;
    for (const Album& a : content)
        heap.push(a.getPrezzo());
    // The smallest price is on top, so dropping half of them, rounded down, leaves the median
    // there: five prices lose two and the third smallest remains.
    for (std::size_t skip = content.size() / 2; skip > 0; --skip)
        heap.pop();
    return heap.top();
}

// Grows the set until nothing changes: a link belongs to it when the album's
// title is the start or is already in the set.
static int fixedPoint(const std::list<Album>& albums, const std::string& start) {
    std::set<std::string> closure;
    // Ends because the set only grows and cannot exceed the number of albums. List order affects
    // only the number of passes: for B->C, A->B from A, the first adds B, the second C, the third
    // nothing, giving 2.
    bool grew = true;
    while (grew) {
        grew = false;
        for (const Album& a : albums) {
            const std::string from = a.getTitolo();
            if (from != start && closure.count(from) == 0)
                continue;
            if (closure.insert(a.getCollegamentoA()).second)
                grew = true;
        }
    }
    return static_cast<int>(closure.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    std::set<std::string> tried;
    int answer = -1;
    for (const Album& a : content) {
        // insert reports false for a title seen before, whose result would be the same.
        if (!tried.insert(a.getTitolo()).second)
            continue;
        int size = fixedPoint(content, a.getTitolo());
        if (size > answer)
            answer = size;
    }
    return answer;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return fixedPoint(content, content.front().getTitolo());
}
