/*
 * Computes an author's revenue, a median price and link reachability from the album list, using
 * standard algorithms and helpers that return results through reference parameters. Each public
 * method answers -1 for an empty list before it calls a helper. metodo3 and metodo4 share
 * reach_count, which starts the recursive descend with an empty list of met links and reports how
 * many it gathered; they differ only in the start titles they pass.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

static void tally_artist(std::list<Album>& albums, const std::string& who, int& n, int& sum) {
    // Both outputs are overwritten, so callers may pass uninitialised ints.
    n = static_cast<int>(std::count_if(albums.begin(), albums.end(),
                                       [&who](const Album& a) { return a.getAutore() == who; }));
    sum = std::accumulate(albums.begin(), albums.end(), 0, [&who](int s, const Album& a) {
        return a.getAutore() == who ? s + a.getPrezzo() : s;
    });
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    auto top_n = -1, top_sum = 0;
    for (auto i = content.begin(); i != content.end(); i++) {
        int n, sum;
        tally_artist(content, i->getAutore(), n, sum);
        // Each album's author matches at least once, so the first album replaces -1. Later authors
        // need a strictly higher count, which leaves a tie with the author listed first.
        if (n > top_n) {
            top_n = n;
            top_sum = sum;
        }
    }
    return top_sum;
}

static void copy_prices(std::list<Album>& albums, std::vector<int>& dst) {
    dst.resize(albums.size());
    std::transform(albums.begin(), albums.end(), dst.begin(),
                   [](const Album& a) { return a.getPrezzo(); });
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    struct Bubble {
        static void exchange(int& a, int& b) {
            int keep = a;
            a = b;
            b = keep;
        }
        static void run(std::vector<int>& v) {
            auto n = static_cast<int>(v.size());
            // After each round the largest remaining price sits at the end, so the inner loop
            // shrinks by one. For 3, 1, 2 round 0 gives 1, 2, 3 and round 1 moves nothing and
            // stops.
            for (auto round = 0; round < n - 1; round++) {
                auto moved = false;
                for (auto k = 0; k < n - 1 - round; k++) {
                    if (v[k] > v[k + 1]) {
                        exchange(v[k], v[k + 1]);
                        moved = true;
                    }
                }
                if (!moved) break;
            }
        }
    };
    std::vector<int> prices;
    copy_prices(content, prices);
    Bubble::run(prices);
    // Index size / 2 is valid for a non-empty list; with an even count it picks the upper middle
    // price, such as 30 from 10, 20, 30, 40.
    return prices[prices.size() / 2];
}

static void lookup(const std::vector<std::string>& v, const std::string& s, int& pos) {
    auto hit = std::find(v.begin(), v.end(), s);
    pos = hit == v.end() ? -1 : static_cast<int>(hit - v.begin());
}

static void descend(std::list<Album>& albums, const std::string& at, std::vector<std::string>& met) {
    for (auto i = albums.begin(); i != albums.end(); i++) {
        // Several albums may share a title, so the scan goes on after a match and follows each
        // one's link.
        if (i->getTitolo() != at) continue;
        int pos;
        lookup(met, i->getCollegamentoA(), pos);
        if (pos < 0) {
            // The link must be recorded before the recursive call; otherwise a cycle such as A to
            // B to A would recurse without end. Depth is limited by the number of distinct links.
            met.push_back(i->getCollegamentoA());
            descend(albums, i->getCollegamentoA(), met);
        }
    }
}

static void reach_count(std::list<Album>& albums, const std::string& start, int& out) {
    std::vector<std::string> met;
    descend(albums, start, met);
    // The start title is included only if descend met it as a link.
    out = static_cast<int>(met.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    auto best = -1;
    for (auto i = content.begin(); i != content.end(); i++) {
        int r;
        reach_count(content, i->getTitolo(), r);
        if (r > best) best = r;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    int r;
    reach_count(content, content.front().getTitolo(), r);
    return r;
}
