/*
 * Groups album data under string labels in a vector of buckets and reads the results off the
 * groups. metodo1 collects prices per author, while buildEdges collects, per title, the bucket
 * positions its albums link to. spanOf then walks those positions to count reachable titles, for
 * metodo3 from every title that has albums and for metodo4 from the first. metodo2 stands apart
 * and inserts prices into a sorted vector. An empty content yields -1 in each method.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <utility>
#include <vector>

typedef std::vector<std::pair<std::string, std::vector<int>>> Buckets;

// where the bucket called `label` sits, appending an empty one if missing
static std::size_t bucketOf(Buckets& buckets, const std::string& label) {
    for (auto b = buckets.begin(); b != buckets.end(); ++b)
        if (b->first == label) return static_cast<std::size_t>(b - buckets.begin());
    // Buckets are only appended, so positions handed out earlier stay valid even when the vector
    // reallocates.
    buckets.push_back(std::make_pair(label, std::vector<int>()));
    return buckets.size() - 1;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    Buckets perArtist;
    for (auto it = content.begin(); it != content.end(); ++it)
        perArtist[bucketOf(perArtist, it->getAutore())].second.push_back(it->getPrezzo());

    auto pick = perArtist.begin();
    // begin() + 1 is valid because a non-empty content creates at least one bucket. The strict
    // comparison keeps the author met first when sizes are equal.
    for (auto b = perArtist.begin() + 1; b != perArtist.end(); ++b)
        if (b->second.size() > pick->second.size()) pick = b;

    auto total = 0;
    for (auto p = pick->second.begin(); p != pick->second.end(); ++p) total += *p;
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> line;
    for (auto it = content.begin(); it != content.end(); ++it) {
        // Finds the first larger price, so line stays ascending after the insert and equal prices
        // keep arrival order.
        auto spot = line.begin();
        while (spot != line.end() && *spot <= it->getPrezzo()) ++spot;
        line.insert(spot, it->getPrezzo());
    }
    // Prices 3, 1, 2, 5 become 1, 2, 3, 5, and offset 2 gives 3.
    return *(line.begin() + static_cast<long>(line.size() / 2));
}

static Buckets buildEdges(const std::list<Album>& albums) {
    Buckets buckets;
    for (auto it = albums.begin(); it != albums.end(); ++it) {
        // Both ends are held as positions, not iterators, since the second lookup may append and
        // move the buckets.
        auto src = bucketOf(buckets, it->getTitolo());
        auto dst = bucketOf(buckets, it->getCollegamentoA());
        buckets[src].second.push_back(static_cast<int>(dst));
    }
    return buckets;
}

static int spanOf(const Buckets& buckets, std::size_t origin) {
    // origin starts unmarked, so it is counted only when some link leads back to it.
    std::vector<bool> hit(buckets.size(), false);
    std::vector<std::size_t> queue(1, origin);
    auto count = 0;
    while (!queue.empty()) {
        // Taking from the back makes the walk depth-first; the count does not depend on visiting
        // order.
        auto b = queue.back();
        queue.pop_back();
        const auto& outs = buckets[b].second;
        for (auto o = outs.begin(); o != outs.end(); ++o) {
            auto dst = static_cast<std::size_t>(*o);
            // Marking before pushing lets cycles and repeated links count a title once and ends
            // the walk.
            if (!hit[dst]) {
                hit[dst] = true;
                count++;
                queue.push_back(dst);
            }
        }
    }
    return count;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    auto buckets = buildEdges(content);
    auto best = -1;
    for (auto b = buckets.begin(); b != buckets.end(); ++b) {
        if (b->second.empty()) continue;  // nobody has this title
        auto r = spanOf(buckets, static_cast<std::size_t>(b - buckets.begin()));
        if (r > best) best = r;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    // The first album's title is the first label buildEdges asks for, so it sits at position 0.
    return spanOf(buildEdges(content), 0);
}
