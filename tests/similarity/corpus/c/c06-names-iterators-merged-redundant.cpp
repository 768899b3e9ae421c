/*
 * Answers four questions on the album list, with -1 for an empty list. metodo1 and metodo2 tally
 * into ordered maps and then scan them for the winner, with asserts restating what the tallies
 * should satisfy. metodo3 and metodo4 rely on visitCount, which builds the link map from the
 * albums and walks it breadth first in one function. The map is therefore rebuilt for each
 * distinct title that metodo3 tries.
 */
#include "ArchivioMusicale.h"

#include <cassert>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    std::map<std::string, int> howMany;
    std::map<std::string, int> firstSeen;
    int pos = 0;
    for (auto it = content.begin(); it != content.end(); ++it) {
        std::string name = it->getAutore();
        if (firstSeen.find(name) == firstSeen.end()) {
            firstSeen[name] = pos;
        }
        howMany[name] += 1;
        pos += 1;
    }
    // Each pass of the loop leaves its name in both maps, so their key sets are the same.
    assert(howMany.size() == firstSeen.size());

    std::string top;
    int topCount = 0;
    int topPos = 0;
    for (auto it = howMany.begin(); it != howMany.end(); ++it) {
        const std::string& name = it->first;
        const int n = it->second;
        if (n <= 0) {
            continue;  // cannot happen
        }
        // Map order is alphabetical, so equal counts are decided by the smaller first position.
        // topPos starts at 0 but matters only after a first author has raised topCount above 0.
        bool wins = n > topCount || (n == topCount && firstSeen[name] < topPos);
        if (wins) {
            top = name;
            topCount = n;
            topPos = firstSeen[name];
        }
    }

    int total = 0;
    int added = 0;
    for (auto it = content.begin(); it != content.end(); ++it) {
        if (it->getAutore() == top) {
            total += it->getPrezzo();
            added++;
        }
    }
    // The second pass counts the same author's albums as the tally did, so the two numbers agree.
    assert(added == topCount);
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    std::map<int, int> perPrice;
    for (auto it = content.begin(); it != content.end(); ++it) {
        perPrice[it->getPrezzo()]++;
    }
    // For 5 albums middle is 2, and the price at which seen reaches 3 or more is the third
    // smallest.
    const int middle = static_cast<int>(content.size()) / 2;
    int seen = 0;
    int answer = -1;
    for (auto it = perPrice.begin(); it != perPrice.end(); ++it) {
        seen += it->second;
        if (seen > middle) {
            answer = it->first;
            break;
        }
    }
    assert(answer != -1 || middle < 0);
    return answer;
}

static int visitCount(const std::list<Album>& albums, const std::string& from) {
    std::map<std::string, std::vector<std::string>> next;
    for (auto it = albums.begin(); it != albums.end(); ++it) {
        next[it->getTitolo()].push_back(it->getCollegamentoA());
    }
    // Holds titles reached through a link, not the start as such: with A->B alone the result from
    // A is 1, and with B->A added it is 2.
    std::unordered_set<std::string> done;
    std::queue<std::string> q;
    q.push(from);
    while (!q.empty()) {
        std::string here = q.front();
        q.pop();
        auto node = next.find(here);
        // A link may name a title that no album has; it is counted but has nothing to follow.
        if (node == next.end()) {
            continue;
        }
        for (auto to = node->second.begin(); to != node->second.end(); ++to) {
            if (done.insert(*to).second) {
                q.push(*to);
            }
        }
    }
    return static_cast<int>(done.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    std::set<std::string> started;
    int best = 0;
    for (auto it = content.begin(); it != content.end(); ++it) {
        std::string title = it->getTitolo();
        // Albums sharing a title lead to the same walk, so one per title is enough.
        if (!started.insert(title).second) {
            continue;
        }
        int n = visitCount(content, title);
        if (n > best) {
            best = n;
        }
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    return visitCount(content, content.front().getTitolo());
}
