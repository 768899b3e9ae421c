/*
 * Computes four integer results from content, each -1 when the list is empty. The author and price
 * queries tally into ordered maps and then pick from them. The link queries first index the list
 * with outgoingOf, then walkSize explores that index breadth first, so a walk looks titles up by
 * key instead of rescanning the albums.
 */
#include "ArchivioMusicale.h"

#include <deque>
#include <map>
#include <set>
#include <string>

namespace {

typedef std::map<std::string, std::deque<std::string>> Outgoing;

Outgoing outgoingOf(const std::list<Album>& archive) {
    Outgoing out;
    for (auto const& alb : archive) {
        out[alb.getTitolo()].push_back(alb.getCollegamentoA());
    }
    return out;
}

// Counts distinct titles reached by one or more links; origin is queued without being marked
// visited, so it counts only when a link returns to it. A destination that is no album's title
// still counts, but find misses it and the walk goes no further there.
int walkSize(const Outgoing& out, const std::string& origin) {
    std::set<std::string> visited;
    std::deque<std::string> q;
    q.push_back(origin);
    while (!q.empty()) {
        std::string current = q.front();
        q.pop_front();
        Outgoing::const_iterator hit = out.find(current);
        if (hit != out.end()) {
            for (auto const& dest : hit->second) {
                if (visited.insert(dest).second) {
                    q.push_back(dest);
                }
            }
        }
    }
    return static_cast<int>(visited.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        std::map<std::string, int> nAlbums;
        std::map<std::string, int> sumPrices;
        for (auto const& alb : content) {
            ++nAlbums[alb.getAutore()];
            sumPrices[alb.getAutore()] += alb.getPrezzo();
        }
        std::string top;
        int topN = 0;
        // Goes through content rather than nAlbums, because the map is in author order and ties
        // must go to the author listed first.
        for (auto const& alb : content) {
            int n = nAlbums[alb.getAutore()];
            if (n <= topN) {
                continue;
            }
            topN = n;
            top = alb.getAutore();
        }
        return sumPrices[top];
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        std::map<int, int> freq;
        for (auto const& alb : content) {
            ++freq[alb.getPrezzo()];
        }
        // idx is how many sorted prices still lie before the wanted one. For 10, 10, 20, 30 it
        // starts at 2, drops to 0 after the two 10s, and 20 is returned.
        int idx = static_cast<int>(content.size()) / 2;
        for (auto const& f : freq) {
            if (idx >= f.second) {
                idx -= f.second;
            } else {
                return f.first;
            }
        }
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        Outgoing out = outgoingOf(content);
        int maxSize = 0;
        // Keys are distinct, so a title shared by several albums is walked once.
        for (auto const& kv : out) {
            int s = walkSize(out, kv.first);
            if (s > maxSize) {
                maxSize = s;
            }
        }
        return maxSize;
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) {
        return walkSize(outgoingOf(content), content.front().getTitolo());
    }
    return -1;
}
