/*
 * Answers the album queries with local lambdas, standard containers and one shared breadth-first
 * lambda, giving -1 for an empty list. An author tally selects the winner before the prices are
 * totalled, a min-heap gives the middle price, and reachableCount supplies both link counts, for
 * one title or for the largest over all titles.
 */
#include "ArchivioMusicale.h"

#include <deque>
#include <functional>
#include <list>
#include <map>
#include <queue>
#include <set>
#include <string>

// Breadth-first from origin; the origin is not marked, it counts only if reached again.
static const auto reachableCount = [](const std::list<Album>& albums, const std::string& origin) {
    std::set<std::string> marked;
    std::list<std::string> waiting;
    waiting.push_back(origin);
    while (!waiting.empty()) {
        std::string here = waiting.front();
        waiting.pop_front();
        for (std::list<Album>::const_iterator a = albums.begin(); a != albums.end(); ++a) {
            if (a->getTitolo() == here) {
                std::string there = a->getCollegamentoA();
                // A title is marked when it joins the queue, so several links to it cannot queue
                // it again. The origin may be queued a second time if reached, but that repeat
                // adds nothing new.
                if (marked.find(there) == marked.end()) {
                    marked.insert(there);
                    waiting.push_back(there);
                }
            }
        }
    }
    return (int) marked.size();
};

int ArchivioMusicale::metodo1() {
    if (this->content.empty()) {
        return -1;
    }
    auto perAuthor = [](const std::list<Album>& albums) {
        std::map<std::string, int> tally;
        for (std::list<Album>::const_iterator a = albums.begin(); a != albums.end(); ++a) {
            // operator[] creates a missing author with 0, so the first album brings the tally to
            // 1.
            tally[a->getAutore()] += 1;
        }
        return tally;
    };
    auto priceTotal = [](const std::list<Album>& albums, const std::string& who) {
        int total = 0;
        for (std::list<Album>::const_iterator a = albums.begin(); a != albums.end(); ++a) {
            if (a->getAutore() == who) {
                total += a->getPrezzo();
            }
        }
        return total;
    };
    std::map<std::string, int> tally = perAuthor(this->content);
    std::string winner;
    int most = 0;
    // list order, so an equal count later does not take over
    for (std::list<Album>::iterator a = this->content.begin(); a != this->content.end(); ++a) {
        // All authors in the list are already in tally, so this lookup adds no entries.
        int c = tally[a->getAutore()];
        if (c > most) {
            most = c;
            winner = a->getAutore();
        }
    }
    return priceTotal(this->content, winner);
}

int ArchivioMusicale::metodo2() {
    if (this->content.empty()) {
        return -1;
    }
    // smallest on top: drop n/2 of them and the next one is at position n/2
    std::priority_queue<int, std::deque<int>, std::greater<int>> smallest;
    for (std::list<Album>::iterator a = this->content.begin(); a != this->content.end(); ++a) {
        smallest.push(a->getPrezzo());
    }
    std::size_t drop = this->content.size() / 2;
    for (std::size_t k = 0; k < drop; ++k) {
        smallest.pop();
    }
    // n/2 is less than n for any non-empty list, so something is left on top: with 4, 8, 6 one pop
    // removes 4 and the answer is 6.
    return smallest.top();
}

int ArchivioMusicale::metodo3() {
    if (this->content.empty()) {
        return -1;
    }
    int highest = -1;
    std::set<std::string> done;
    for (std::list<Album>::iterator a = this->content.begin(); a != this->content.end(); ++a) {
        std::string title = a->getTitolo();
        // Equal titles have the same reachable set, so repeating the search would cost time
        // without changing the maximum.
        if (done.count(title) > 0) {
            continue;
        }
        done.insert(title);
        int n = reachableCount(this->content, title);
        if (n > highest) {
            highest = n;
        }
    }
    return highest;
}

int ArchivioMusicale::metodo4() {
    if (this->content.empty()) {
        return -1;
    }
    // Starts from the title at the front, so the order of the list decides this result.
    return reachableCount(this->content, this->content.front().getTitolo());
}
