/*
 * Computes price and link figures over content, with -1 for an empty list. Links are stored as a
 * hash map from title to its direct targets, and a breadth-first walk over it counts reachable
 * titles, either from the first album or from each distinct title in search of the largest count.
 * Prices go through a heap or through per-author totals.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

typedef std::unordered_map<std::string, std::vector<std::string> > LinkMap;

static int breadthCount(const LinkMap& links, const std::string& root) {
    // root is queued but not marked, so it is counted only when a link leads back to it.
    std::unordered_set<std::string> marked;
    std::queue<std::string> q;
    q.push(root);
    while (!q.empty()) {
        auto node = q.front();
        q.pop();
        auto found = links.find(node);
        // A link target that is no album's title has no entry and simply ends its path.
        if (found == links.end()) {
            continue;
        }
        std::for_each(found->second.begin(), found->second.end(), [&](const std::string& t) {
            // insert reports whether t is new, so each title is queued at most once after the root
            // and cycles come to an end.
            if (marked.insert(t).second) {
                q.push(t);
            }
        });
    }
    return static_cast<int>(marked.size());
}

static LinkMap linkMapOf(const std::list<Album>& albums) {
    LinkMap links;
    std::for_each(albums.begin(), albums.end(),
                  [&](const Album& a) { links[a.getTitolo()].push_back(a.getCollegamentoA()); });
    return links;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    auto links = linkMapOf(content);
    return breadthCount(links, content.begin()->getTitolo());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    auto links = linkMapOf(content);
    std::unordered_map<std::string, int> memo;
    int top = -1;
    for (auto it = content.begin(); it != content.end(); ++it) {
        auto title = it->getTitolo();
        // Albums may share a title; the walk gives the same count for it, so it runs once per
        // distinct title.
        auto hit = memo.find(title);
        if (hit == memo.end()) {
            hit = memo.emplace(title, breadthCount(links, title)).first;
        }
        top = std::max(top, hit->second);
    }
    return top;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    // smallest on top: throw away n/2 of them, the one left on top is it
    std::priority_queue<int, std::vector<int>, std::greater<int> > pq;
    std::for_each(content.begin(), content.end(), [&](const Album& a) { pq.push(a.getPrezzo()); });
    // n/2 is below n for a non-empty list, so something is left on top: for 40, 10, 30, 20 two
    // pops remove 10 and 20 and leave 30.
    for (auto drop = content.size() / 2; drop > 0; --drop) {
        pq.pop();
    }
    return pq.top();
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    std::unordered_map<std::string, int> total;
    std::unordered_map<std::string, int> count;
    for (auto it = content.begin(); it != content.end(); ++it) {
        total[it->getAutore()] += it->getPrezzo();
        count[it->getAutore()]++;
    }
    std::unordered_set<std::string> done;
    std::string winner;
    int winnerCount = -1;
    // Walks the list instead of the hash map, whose order is unspecified, so that a tie goes to
    // the author met first.
    for (auto it = content.begin(); it != content.end(); ++it) {
        auto artist = it->getAutore();
        if (!done.insert(artist).second) {
            continue;
        }
        if (count[artist] > winnerCount) {
            winnerCount = count[artist];
            winner = artist;
        }
    }
    return total[winner];
}
