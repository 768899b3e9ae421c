/*
 * Computes four figures from content with nested loops over the list and no helper functions; each
 * is -1 when the list is empty. One method totals the prices of the author with the most albums
 * and one picks the middle price. The other two search the title links breadth first, keeping
 * titles found and titles still to expand in separate lists.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <list>
#include <optional>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    std::optional<std::string> chosen;
    for (const Album& x : content) {
        const std::string who = x.getAutore();
        // The first album's author is taken without counting, as there is nothing to compare with
        // yet.
        if (chosen) {
            long mine = 0, theirs = 0;
            for (const Album& y : content) {
                if (y.getAutore() == who)
                    ++mine;
                if (y.getAutore() == *chosen)
                    ++theirs;
            }
            // Covers ties, which keep the earlier author, and further albums by the chosen author,
            // where both counts are equal.
            if (mine <= theirs)
                continue;
        }
        chosen = who;
    }
    int acc = 0;
    for (const Album& x : content)
        if (x.getAutore() == *chosen)
            acc += x.getPrezzo();
    return acc;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    std::vector<int> cost;
    cost.reserve(content.size());
    for (const Album& x : content)
        cost.push_back(x.getPrezzo());
    std::sort(cost.begin(), cost.end());
    // The index is the size halved and rounded down: 1 for three prices, 2 for four.
    return cost.at(cost.size() / 2);
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    int answer = -1;
    for (const Album& origin : content) {
        // Both lists are new for each origin, so titles found from one album do not hide those
        // reachable from the next.
        std::list<std::string> found;
        std::list<std::string> work;
        work.push_back(origin.getTitolo());
        while (work.size() > 0) {
            std::string now = work.front();
            // Taking from the front while adding at the back visits nearer titles first.
            work.pop_front();
            for (const Album& a : content) {
                if (a.getTitolo() != now)
                    continue;
                std::string next = a.getCollegamentoA();
                // found doubles as the visited mark, so each title is queued through a link at
                // most once and cycles end. The lookup is linear, so long chains cost more.
                if (std::find(found.begin(), found.end(), next) == found.end()) {
                    found.push_back(next);
                    work.push_back(next);
                }
            }
        }
        if ((int)found.size() > answer)
            answer = (int)found.size();
    }
    return answer;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    std::list<std::string> found;
    std::list<std::string> work;
    // The starting title goes into work but not into found, so it is counted only if a link
    // returns to it.
    work.push_back(content.front().getTitolo());
    while (work.size() > 0) {
        std::string now = work.front();
        work.pop_front();
        for (const Album& a : content) {
            if (a.getTitolo() != now)
                continue;
            std::string next = a.getCollegamentoA();
            if (std::find(found.begin(), found.end(), next) == found.end()) {
                found.push_back(next);
                work.push_back(next);
            }
        }
    }
    return (int)found.size();
}
