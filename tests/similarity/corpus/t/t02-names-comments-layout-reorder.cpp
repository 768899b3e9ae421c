/*
 * Answers the archive queries with maps for the author totals, a partial ordering for the middle
 * price and two interchangeable link walks. The widest-reach query uses the breadth-first walk and
 * the first-album query the depth-first one; both gather the same set of titles, so the order of
 * expansion does not affect the count. Each method returns -1 on an empty archive.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

// depth first, vector is the stack
static int dfsCount(const std::list<Album>& lib, const std::string& root)
{
    // The root is not inserted here, so it is counted only if some link leads back to it.
    std::set<std::string> seen;
    std::vector<std::string> todo{root};
    while (!todo.empty())
    {
        const std::string node = todo.back();
        todo.pop_back();
        for (const Album& rec : lib)
        {
            if (rec.getTitolo() != node) continue;
            const std::string dest = rec.getCollegamentoA();
            if (seen.count(dest) == 0)
            {
                // Marking the target as it is pushed keeps it from being stacked twice and ends
                // cycles.
                seen.insert(dest);
                todo.push_back(dest);
            }
        }
    }
    return static_cast<int>(seen.size());
}

// breadth first, deque is the queue
static int bfsCount(const std::list<Album>& lib, const std::string& root)
{
    std::set<std::string> seen;
    std::deque<std::string> fifo;
    fifo.push_back(root);
    while (!fifo.empty())
    {
        // The title is copied because pop_front destroys the element that front refers to.
        const std::string node = fifo.front();
        fifo.pop_front();
        for (const Album& rec : lib)
            if (rec.getTitolo() == node && seen.insert(rec.getCollegamentoA()).second)
                fifo.push_back(rec.getCollegamentoA());
    }
    return static_cast<int>(seen.size());
}

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    std::map<std::string, int> sums;
    std::map<std::string, int> tally;
    std::deque<std::string> firstSeen;
    for (const Album& rec : content)
    {
        const std::string who = rec.getAutore();
        sums[who] += rec.getPrezzo();
        // This test must come before the increment below, since tally[who] creates the entry that
        // find looks for.
        if (tally.find(who) == tally.end()) firstSeen.push_back(who);
        tally[who] += 1;
    }
    std::string best = firstSeen.front();
    while (!firstSeen.empty())
    {
        const std::string next = firstSeen.front();
        firstSeen.pop_front();
        // firstSeen is in list order and the test is strict, so the earliest author keeps a tie.
        if (tally[next] > tally[best]) best = next;
    }
    return sums[best];
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::vector<int> values;
    values.reserve(content.size());
    for (const Album& rec : content) values.push_back(rec.getPrezzo());
    // Half is a valid index for any non-empty vector: one price gives 0, four give 2, the upper
    // middle.
    const std::size_t half = values.size() / 2;
    // partial ordering is enough for one position
    std::nth_element(values.begin(), values.begin() + half, values.end());
    return values[half];
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    return dfsCount(content, content.front().getTitolo());
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    std::set<std::string> done;
    int top = -1;
    for (const Album& rec : content)
    {
        // Albums sharing a title have the same reach, so each title is walked once.
        if (!done.insert(rec.getTitolo()).second) continue;
        top = std::max(top, bfsCount(content, rec.getTitolo()));
    }
    return top;
}
