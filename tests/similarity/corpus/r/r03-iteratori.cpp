/*
 * Finds an author total, a middle price and link counts by moving iterators over the albums in
 * content, with -1 for an empty list. Author and price queries each finish within one method,
 * while both link queries go through walkFrom. That walk takes the newest title waiting, looks up
 * the albums that carry it and adds their unseen links to the result and to the waiting titles,
 * until none wait.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

// Everything here walks with iterators; no positions.

int ArchivioMusicale::metodo1() {
    if (content.begin() == content.end()) return -1;
    std::vector<std::string> authorsSeen;
    std::string winner;
    long winnerCount = 0;
    // Declared as const_iterator so that it has the same type as content.cend(), as count_if
    // requires of its two iterators.
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it) {
        std::string who = it->getAutore();
        if (std::find(authorsSeen.begin(), authorsSeen.end(), who) != authorsSeen.end()) continue;
        authorsSeen.push_back(who);
        // Albums before it cannot be by who, or the name would already be in authorsSeen, so
        // counting from here gives the full number.
        long howMany = std::count_if(it, content.cend(),
                                     [&who](const Album& x) { return x.getAutore() == who; });
        // With equal counts the earlier author is kept: X, Y, Y, X leaves X as winner.
        if (howMany > winnerCount) {
            winnerCount = howMany;
            winner = who;
        }
    }
    int sum = 0;
    std::list<Album>::const_iterator cur = content.begin();
    while (cur != content.end()) {
        if (cur->getAutore() == winner) sum += cur->getPrezzo();
        cur = std::next(cur);
    }
    return sum;
}

int ArchivioMusicale::metodo2() {
    if (content.begin() == content.end()) return -1;
    std::list<int> prices;
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
        prices.push_back(it->getPrezzo());
    prices.sort();
    std::list<int>::const_iterator mid = prices.begin();
    // List iterators cannot jump, so advance steps one node at a time. Four prices move it 2
    // steps, to the third smallest.
    std::advance(mid, std::distance(prices.begin(), prices.end()) / 2);
    return *mid;
}

// Depth-first walk: `reached` keeps the distinct titles in the order they were found.
static int walkFrom(const std::list<Album>& all, const std::string& origin) {
    std::vector<std::string> reached;
    // origin waits for expansion but is not in reached, so it counts only if a link points to it.
    std::vector<std::string> toExpand(1, origin);
    while (toExpand.begin() != toExpand.end()) {
        // Must be a copy, since pop_back removes the original while the search still needs the
        // title.
        std::string here = *std::prev(toExpand.end());
        toExpand.pop_back();
        std::list<Album>::const_iterator hit = all.begin();
        while ((hit = std::find_if(hit, all.end(),
                                   [&here](const Album& x) { return x.getTitolo() == here; })) !=
               all.end()) {
            std::string target = hit->getCollegamentoA();
            // Testing reached before adding keeps titles distinct and lets the walk end on cycles:
            // A to B and B to A, from A, yields B then A.
            if (std::find(reached.begin(), reached.end(), target) == reached.end()) {
                reached.push_back(target);
                toExpand.push_back(target);
            }
            // Resumes after the match, so further albums with the same title are also found.
            hit = std::next(hit);
        }
    }
    return static_cast<int>(std::distance(reached.begin(), reached.end()));
}

int ArchivioMusicale::metodo3() {
    if (content.begin() == content.end()) return -1;
    // The start value is replaced by the first walk, which returns at least 1.
    int top = -1;
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
        top = std::max(top, walkFrom(content, it->getTitolo()));
    return top;
}

int ArchivioMusicale::metodo4() {
    if (content.begin() == content.end()) return -1;
    // Only the first album's title is the origin, but other albums with that title contribute
    // their links too.
    return walkFrom(content, content.begin()->getTitolo());
}
