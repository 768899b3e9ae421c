/*
 * Answers four queries by rescanning `content` with standard algorithms, without building an index
 * first. The author query turns a position in a vector of counts back into a position in the list,
 * the price query finds its middle value by counting rather than sorting, and the two title
 * queries rest on reachCount, which follows links wave by wave. An empty list gives -1 throughout.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

namespace {

int countByAuthor(const std::list<Album>& albums, const std::string& author) {
    return static_cast<int>(std::count_if(albums.begin(), albums.end(),
                                          [&](const Album& a) { return a.getAutore() == author; }));
}

// Albums sharing a title all contribute their links, in list order and with repeats. A title no
// album carries gives an empty vector, which ends that branch of the walk.
std::vector<std::string> linksFrom(const std::list<Album>& albums, const std::string& title) {
    std::vector<std::string> out;
    std::for_each(albums.begin(), albums.end(), [&](const Album& a) {
        if (a.getTitolo() == title) out.push_back(a.getCollegamentoA());
    });
    return out;
}

int reachCount(const std::list<Album>& albums, const std::string& start) {
    std::vector<std::string> known;
    std::vector<std::string> wave{start};
    while (!wave.empty()) {
        std::vector<std::string> targets;
        for (const std::string& t : wave) {
            const std::vector<std::string> links = linksFrom(albums, t);
            std::copy_if(links.begin(), links.end(), std::back_inserter(targets), [&](const std::string& l) {
                // `targets` is read here while copy_if appends to it, so a link met twice in the
                // same wave is kept once.
                return std::none_of(known.begin(), known.end(), [&](const std::string& k) { return k == l; }) &&
                       std::none_of(targets.begin(), targets.end(), [&](const std::string& k) { return k == l; });
            });
        }
        // `start` itself is not entered in `known`, so it counts only when linked to. For A->B,
        // B->C, C->B the waves from A are B, then C, then nothing: 2.
        known.insert(known.end(), targets.begin(), targets.end());
        wave = targets;
    }
    return static_cast<int>(known.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;

    std::vector<int> shares;
    // shares[i] belongs to the i-th album: authors X, Y, X give 2, 1, 2.
    std::transform(content.begin(), content.end(), std::back_inserter(shares),
                   [this](const Album& a) { return countByAuthor(content, a.getAutore()); });
    // max_element keeps the first of equal maxima: the earliest author on a tie
    auto leader = std::next(content.begin(), std::distance(shares.begin(), std::max_element(shares.begin(), shares.end())));
    const std::string author = leader->getAutore();
    return std::accumulate(content.begin(), content.end(), 0, [&](int sum, const Album& a) {
        return a.getAutore() == author ? sum + a.getPrezzo() : sum;
    });
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;

    const long midpoint = static_cast<long>(content.size() / 2);
    auto below = [this](int p) {
        return std::count_if(content.begin(), content.end(), [p](const Album& a) { return a.getPrezzo() < p; });
    };
    auto upTo = [this](int p) {
        return std::count_if(content.begin(), content.end(), [p](const Album& a) { return a.getPrezzo() <= p; });
    };
    // the price at position n/2 has at most n/2 prices below it and more than n/2 up to it
    auto hit = std::find_if(content.begin(), content.end(), [&](const Album& a) {
        return below(a.getPrezzo()) <= midpoint && upTo(a.getPrezzo()) > midpoint;
    });
    // Some album always passes in a non-empty list, because the price at sorted index n/2 meets
    // both conditions, so `hit` is not end().
    return hit->getPrezzo();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;

    return std::accumulate(content.begin(), content.end(), -1, [this](int best, const Album& a) {
        return std::max(best, reachCount(content, a.getTitolo()));
    });
}

int ArchivioMusicale::metodo4() {
    return content.empty() ? -1 : reachCount(content, content.front().getTitolo());
}
