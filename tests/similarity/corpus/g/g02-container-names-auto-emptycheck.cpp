/*
 * Answers the archive queries by first gathering the list into simpler containers and then reading
 * them. For the author query, one map gives counts and another the first position, which together
 * pick the winner whose prices are summed. For links, a map from title to targets is built once
 * per query and read by the searches, one for each distinct title in metodo3 and a single one in
 * metodo4. An empty archive falls through to -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <list>
#include <map>
#include <set>
#include <string>

// Small "dict"-style helpers: I think in Python, so these read like it.

static std::map<std::string, int> tally_artists(const std::list<Album>& records) {
    std::map<std::string, int> tally;
    for (const auto& rec : records) {
        tally[rec.getAutore()] += 1;
    }
    return tally;
}

static std::map<std::string, int> first_position(const std::list<Album>& records) {
    std::map<std::string, int> first_pos;
    auto pos = 0;
    for (const auto& rec : records) {
        // emplace does not overwrite, like dict.setdefault
        first_pos.emplace(rec.getAutore(), pos);
        pos += 1;
    }
    return first_pos;
}

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        auto tally = tally_artists(content);
        auto first_pos = first_position(content);

        std::string winner;
        auto winner_n = 0;
        auto winner_pos = 0;
        for (const auto& kv : tally) {
            const auto& artist = kv.first;
            auto n = kv.second;
            // Both maps come from the same list, so this lookup finds an existing key.
            auto p = first_pos[artist];
            // The tally is visited in name order, not list order, so ties need the position. With
            // Zed first and Abe second, one album each, Abe leads at position 1 until Zed takes
            // over with 0.
            auto improves = n > winner_n || (n == winner_n && p < winner_pos);
            if (improves) {
                winner = artist;
                winner_n = n;
                winner_pos = p;
            }
        }

        auto sum = 0;
        for (const auto& rec : content) {
            if (rec.getAutore() == winner) {
                sum += rec.getPrezzo();
            }
        }
        return sum;
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        std::deque<int> costs;
        for (const auto& rec : content) {
            costs.push_back(rec.getPrezzo());
        }
        std::sort(costs.begin(), costs.end());
        // Sorted costs 4, 6, 8, 9 give index 2, so 8: the upper middle.
        return costs[costs.size() / 2];
    }
    return -1;
}

// title -> list of titles it links to (an album title may repeat)
static std::map<std::string, std::deque<std::string>> make_edges(const std::list<Album>& records) {
    std::map<std::string, std::deque<std::string>> edges;
    for (const auto& rec : records) {
        edges[rec.getTitolo()].push_back(rec.getCollegamentoA());
    }
    return edges;
}

// Breadth-first search; the start counts only if we come back to it.
static int how_many_reached(const std::map<std::string, std::deque<std::string>>& edges,
                            const std::string& origin) {
    std::set<std::string> visited;
    std::list<std::string> todo;
    todo.push_back(origin);
    while (!todo.empty()) {
        auto here = todo.front();
        todo.pop_front();
        // find is needed because edges is const and operator[] would insert. A title with no album
        // of its own is a dead end but still counts as reached.
        auto hit = edges.find(here);
        if (hit == edges.end()) {
            continue;
        }
        for (const auto& there : hit->second) {
            // insert reports true only for a new title, so each target is queued once and cycles
            // end.
            if (visited.insert(there).second) {
                todo.push_back(there);
            }
        }
    }
    return static_cast<int>(visited.size());
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        auto edges = make_edges(content);
        auto most = 0;
        for (const auto& kv : edges) {
            most = std::max(most, how_many_reached(edges, kv.first));
        }
        return most;
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) {
        auto edges = make_edges(content);
        return how_many_reached(edges, content.front().getTitolo());
    }
    return -1;
}
