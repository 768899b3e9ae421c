/*
 * Answers the archive queries through lookup maps. summarize records each artist's count and first
 * position, from which the leading artist is chosen. graphOf builds adjacency lists by title, and
 * ringsCount explores them breadth first for both link queries. The median price comes from a
 * counting histogram instead of a sort. No albums means -1.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <string>
#include <vector>

using Counter = std::map<std::string, int>;
using Graph = std::map<std::string, std::vector<std::string>>;
using Names = std::vector<std::string>;

// How often each artist occurs and where each artist is met first.
struct ArtistSummary {
    Counter occurrences;
    Counter firstIndex;
};

static ArtistSummary summarize(const std::list<Album>& data) {
    ArtistSummary summary;
    int index = 0;
    for (std::list<Album>::const_iterator it = data.begin(); it != data.end(); ++it) {
        const std::string artist = it->getAutore();
        summary.occurrences[artist] += 1;
        // Only the first occurrence stores an index; later ones must not overwrite it, since it
        // settles ties.
        if (summary.firstIndex.find(artist) == summary.firstIndex.end()) {
            summary.firstIndex[artist] = index;
        }
        ++index;
    }
    return summary;
}

// Titles at distance one or more from `source`, discovered one ring at a time.
static int ringsCount(const Graph& graph, const std::string& source) {
    // Maps each reached title to the ring that found it. The source is left out, so it enters only
    // when a link leads back to it.
    Counter dist;
    Names ring{source};
    int step = 0;
    while (!ring.empty()) {
        ++step;
        Names nextRing;
        for (Names::const_iterator t = ring.begin(); t != ring.end(); ++t) {
            const Graph::const_iterator edges = graph.find(*t);
            // A linked title that no album carries has no entry: it stays counted but adds nothing
            // to the next ring.
            if (edges == graph.end()) continue;
            for (Names::const_iterator to = edges->second.begin(); to != edges->second.end(); ++to) {
                if (dist.count(*to) == 0) {
                    // Recorded at discovery, so a title joins one ring only and cycles leave the
                    // next ring empty.
                    dist[*to] = step;
                    nextRing.push_back(*to);
                }
            }
        }
        ring.swap(nextRing);
    }
    return static_cast<int>(dist.size());
}

static Graph graphOf(const std::list<Album>& data) {
    Graph graph;
    for (std::list<Album>::const_iterator it = data.begin(); it != data.end(); ++it) {
        // The first use of a title creates its empty list; albums sharing that title append to it.
        graph[it->getTitolo()].push_back(it->getCollegamentoA());
    }
    return graph;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    const ArtistSummary summary = summarize(content);
    std::string top;
    int topCount = 0;
    int topIndex = 0;
    for (Counter::const_iterator e = summary.occurrences.begin(); e != summary.occurrences.end(); ++e) {
        const int first = summary.firstIndex.at(e->first);
        // The map runs in name order, not list order, so ties need the first index. For Zed, Abe,
        // Zed, Abe both count 2; Abe is taken first, then Zed replaces it because 0 < 1.
        if (e->second > topCount || (e->second == topCount && first < topIndex)) {
            top = e->first;
            topCount = e->second;
            topIndex = first;
        }
    }
    int sum = 0;
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it) {
        if (it->getAutore() == top) sum += it->getPrezzo();
    }
    return sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::map<int, int> bins;
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it) {
        bins[it->getPrezzo()] += 1;
    }
    // The first price whose running total passes n/2 sits at rank n/2.
    const int target = static_cast<int>(content.size()) / 2;
    int running = 0;
    for (std::map<int, int>::const_iterator b = bins.begin(); b != bins.end(); ++b) {
        running += b->second;
        // Prices 4, 4, 7, 9 give target 2: after 4 the total is 2, not enough; after 7 it is 3, so
        // 7 is returned.
        if (running > target) return b->first;
    }
    return bins.rbegin()->first;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    const Graph graph = graphOf(content);
    int most = -1;
    // Map keys are unique, so each title is a start once.
    for (Graph::const_iterator node = graph.begin(); node != graph.end(); ++node) {
        const int n = ringsCount(graph, node->first);
        if (n > most) most = n;
    }
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    // The temporary graph lives until the full expression ends, so the reference stays valid
    // during the call.
    return ringsCount(graphOf(content), content.front().getTitolo());
}
