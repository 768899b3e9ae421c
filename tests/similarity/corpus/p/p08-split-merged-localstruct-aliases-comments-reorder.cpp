/*
 * Four queries over `content`, built from standard algorithms and returning -1 for an empty list.
 * The title queries use reachCount, which calls nextWave until a wave comes back empty and gathers
 * the results in `known`. The price query counts around each candidate instead of sorting, and the
 * author query gives each album its author's album count before summing the winner's prices.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

using Titles = std::vector<std::string>;
using Albums = std::list<Album>;

namespace {

// More than one album may carry the title, so the result can hold several links, repeats included;
// it is empty when none does.
Titles linksFrom(const Albums& albums, const std::string& title) {
    Titles out;
    std::for_each(albums.begin(), albums.end(), [&](const Album& a) {
        if (a.getTitolo() == title) out.push_back(a.getCollegamentoA());
    });
    return out;
}

bool contains(const Titles& titles, const std::string& t) {
    return std::any_of(titles.begin(), titles.end(), [&](const std::string& k) { return k == t; });
}

// One wave of the walk: the links of the wave that nobody has seen yet.
Titles nextWave(const Albums& albums, const Titles& wave, const Titles& known) {
    Titles targets;
    for (const std::string& t : wave) {
        const Titles links = linksFrom(albums, t);
        std::copy_if(links.begin(), links.end(), std::back_inserter(targets), [&](const std::string& l) {
            // `targets` is tested as well as `known`, since two titles of the same wave may link
            // to the same one and `known` does not change until the wave is finished.
            return !contains(known, l) && !contains(targets, l);
        });
    }
    return targets;
}

int reachCount(const Albums& albums, const std::string& start) {
    Titles known;
    Titles wave{start};
    while (!wave.empty()) {
        // nextWave only reads the old wave and returns a new vector, so assigning the result over
        // `wave` is fine.
        wave = nextWave(albums, wave, known);
        // The new wave has to be in `known` before the next round, otherwise a cycle such as A->B,
        // B->A would go on for ever. From A it gives B, then A, then nothing: 2.
        known.insert(known.end(), wave.begin(), wave.end());
    }
    return static_cast<int>(known.size());
}

}  // namespace

int ArchivioMusicale::metodo4() {
    return content.empty() ? -1 : reachCount(content, content.front().getTitolo());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;

    return std::accumulate(content.begin(), content.end(), -1, [this](int best, const Album& a) {
        return std::max(best, reachCount(content, a.getTitolo()));
    });
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;

    // Counting helper kept in one place: how many prices stand below (or up to) p.
    struct PriceCounter {
        // A reference, so no album is copied; the counter lives only inside this call, while
        // content stays unchanged.
        const Albums& albums;
        long below(int p) const {
            return std::count_if(albums.begin(), albums.end(), [p](const Album& a) { return a.getPrezzo() < p; });
        }
        long upTo(int p) const {
            return std::count_if(albums.begin(), albums.end(), [p](const Album& a) { return a.getPrezzo() <= p; });
        }
    };
    const PriceCounter counter{content};
    const long midpoint = static_cast<long>(content.size() / 2);
    // For 2, 6, 6, 9, 9 the midpoint is 2: 2 has just 1 price up to it, but 6 has 1 below and 3 up
    // to it and is taken.
    auto hit = std::find_if(content.begin(), content.end(), [&](const Album& a) {
        return counter.below(a.getPrezzo()) <= midpoint && counter.upTo(a.getPrezzo()) > midpoint;
    });
    // The price at sorted index n/2 always passes, so with a non-empty list there is a hit to
    // dereference.
    return hit->getPrezzo();
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;

    std::vector<int> shares;
    // One entry per album, in list order, so an index in `shares` is also a position in `content`.
    std::transform(content.begin(), content.end(), std::back_inserter(shares), [this](const Album& a) {
        const std::string author = a.getAutore();
        return static_cast<int>(std::count_if(content.begin(), content.end(),
                                              [&](const Album& b) { return b.getAutore() == author; }));
    });
    // first maximum wins, as the earliest author should on equal shares
    auto leader = std::next(content.begin(), std::distance(shares.begin(), std::max_element(shares.begin(), shares.end())));
    const std::string author = leader->getAutore();
    return std::accumulate(content.begin(), content.end(), 0, [&](int sum, const Album& a) {
        return a.getAutore() == author ? sum + a.getPrezzo() : sum;
    });
}
