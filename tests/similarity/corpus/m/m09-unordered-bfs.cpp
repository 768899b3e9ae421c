/*
 * Computes price and link figures over content, with -1 for an empty list. Price questions use
 * per-author hash maps and a min-heap. Link questions first build an adjacency map from title to
 * direct targets, which bfsCount then walks from a given title, counting the distinct titles
 * reached; one caller starts at the first album, the other tries each distinct title and keeps the
 * largest count.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <queue>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

typedef std::unordered_map<std::string, std::vector<std::string> > Adjacency;

static Adjacency buildAdjacency(const std::list<Album>& albums) {
    Adjacency adj;
    for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it) {
        // Albums with the same title add to one target list, and repeated targets are kept; the
        // visited set in bfsCount filters them.
        adj[it->getTitolo()].push_back(it->getCollegamentoA());
    }
    return adj;
}

static int bfsCount(const Adjacency& adj, const std::string& start) {
    std::unordered_set<std::string> visited;
    std::queue<std::string> frontier;
    frontier.push(start);
    while (!frontier.empty()) {
        // The string must be copied before pop removes it from the queue.
        std::string current = frontier.front();
        frontier.pop();
        Adjacency::const_iterator found = adj.find(current);
        // No entry means no album carries this title, so it has been counted but leads nowhere.
        if (found == adj.end()) {
            continue;
        }
        const std::vector<std::string>& targets = found->second;
        for (std::vector<std::string>::const_iterator t = targets.begin(); t != targets.end(); ++t) {
            if (visited.count(*t) == 0) {
                // Marking before queueing stops a title from being queued twice. start itself is
                // unmarked, so with A->B and B->A the walk from A counts both and expands A a
                // second time, finding nothing new.
                visited.insert(*t);
                frontier.push(*t);
            }
        }
    }
    return static_cast<int>(visited.size());
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    std::unordered_map<std::string, int> howMany;
    std::unordered_map<std::string, int> priceSum;
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it) {
        howMany[it->getAutore()]++;
        priceSum[it->getAutore()] += it->getPrezzo();
    }
    std::unordered_set<std::string> alreadyChecked;
    std::string leader;
    // Every count is at least 1, so the first author replaces the -1 and leader is set before it
    // is used.
    int leaderCount = -1;
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it) {
        std::string who = it->getAutore();
        // An author's later albums are skipped. Going through content and not through howMany
        // makes the earliest author win a tie.
        if (!alreadyChecked.insert(who).second) {
            continue;
        }
        if (howMany[who] > leaderCount) {
            leaderCount = howMany[who];
            leader = who;
        }
    }
    return priceSum[leader];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    // min-heap of prices: pop n/2 of them, the next one is the answer
    std::priority_queue<int, std::vector<int>, std::greater<int> > heap;
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it) {
        heap.push(it->getPrezzo());
    }
    // At most n - 1 prices are dropped from a non-empty list, so top has an element to return.
    // With 4 prices, 2 are dropped and the third smallest is returned.
    size_t toDrop = content.size() / 2;
    while (toDrop > 0) {
        heap.pop();
        --toDrop;
    }
    return heap.top();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    Adjacency adj = buildAdjacency(content);
    std::unordered_map<std::string, int> cache;
    int best = -1;
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it) {
        std::string title = it->getTitolo();
        std::unordered_map<std::string, int>::iterator hit = cache.find(title);
        if (hit == cache.end()) {
            // Each distinct title is walked once; insert hands back the iterator that is read
            // below.
            hit = cache.insert(std::make_pair(title, bfsCount(adj, title))).first;
        }
        if (hit->second > best) {
            best = hit->second;
        }
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    Adjacency adj = buildAdjacency(content);
    return bfsCount(adj, content.begin()->getTitolo());
}
