/*
 * Answers the four archive queries with explicit loops over small helpers. arcsOf flattens the
 * albums into (title, link) pairs, and closureSize expands a set of titles wave by wave through
 * step and without. The other two queries read the list directly, one counting albums per artist,
 * the other sorting copied prices. An empty archive yields -1 everywhere.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Arc = std::pair<std::string, std::string>;

// empty archive -> nothing, otherwise the front album
std::optional<const Album*> firstOf(const std::list<Album>& archive) {
    // The result points into the archive itself, so it is valid only while that front album
    // exists.
    if (archive.empty()) return std::nullopt;
    return &archive.front();
}

std::vector<Arc> arcsOf(const std::list<Album>& archive) {
    std::vector<Arc> arcs;
    arcs.reserve(archive.size());
    for (const Album& a : archive) arcs.push_back(Arc{a.getTitolo(), a.getCollegamentoA()});
    return arcs;
}

// titles one link away from any title of `sources`
std::set<std::string> step(const std::vector<Arc>& arcs, const std::set<std::string>& sources) {
    std::set<std::string> result;
    for (const Arc& arc : arcs) {
        // Several arcs may lead to one title; the set keeps it once.
        if (sources.count(arc.first)) result.insert(arc.second);
    }
    return result;
}

std::set<std::string> without(const std::set<std::string>& a, const std::set<std::string>& b) {
    std::set<std::string> result;
    for (const std::string& s : a) {
        if (!b.count(s)) result.insert(s);
    }
    return result;
}

// breadth by breadth: add the new titles until a step brings none
int closureSize(const std::vector<Arc>& arcs, const std::string& origin) {
    std::set<std::string> seen;
    for (std::set<std::string> wave = step(arcs, {origin}); !wave.empty();
         wave = without(step(arcs, wave), seen)) {
        // The wave joins seen before the next one is filtered, so each wave holds only new titles
        // and a cycle ends. The origin is not in seen at first and counts only if an arc returns
        // to it.
        seen.insert(wave.begin(), wave.end());
    }
    return static_cast<int>(seen.size());
}

int albumsOfArtist(const std::list<Album>& archive, const std::string& artist) {
    int n = 0;
    for (const Album& a : archive) {
        if (a.getAutore() == artist) ++n;
    }
    return n;
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (!firstOf(content)) return -1;
    // the winner changes only on a strictly larger count, so ties keep the earlier artist
    std::pair<std::string, int> top{"", -1};
    for (const Album& a : content) {
        // The whole archive is recounted for each album, so the cost grows with the square of its
        // size.
        const int n = albumsOfArtist(content, a.getAutore());
        top = n > top.second ? std::make_pair(a.getAutore(), n) : top;
    }
    int total = 0;
    for (const Album& a : content) {
        total = a.getAutore() == top.first ? total + a.getPrezzo() : total;
    }
    return total;
}

int ArchivioMusicale::metodo2() {
    if (!firstOf(content)) return -1;
    std::vector<int> costs;
    costs.reserve(content.size());
    for (const Album& a : content) costs.push_back(a.getPrezzo());
    std::sort(costs.begin(), costs.end());
    // For an even count this takes the higher of the two middle prices: 2, 5, 8, 9 gives 8.
    return costs[costs.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (!firstOf(content)) return -1;
    const std::vector<Arc> arcs = arcsOf(content);
    int largest = -1;
    // A title shared by several albums is tried more than once, which leaves the maximum
    // unchanged.
    for (const Arc& arc : arcs) largest = std::max(largest, closureSize(arcs, arc.first));
    return largest;
}

int ArchivioMusicale::metodo4() {
    const std::optional<const Album*> front = firstOf(content);
    return front ? closureSize(arcsOf(content), (*front)->getTitolo()) : -1;
}
