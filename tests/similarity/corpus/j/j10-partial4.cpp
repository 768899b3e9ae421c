/*
 * Solves each of the four album queries by a different technique and shares no helpers between
 * them. The author query keeps a count and first position per author, the price query counts
 * albums per price, the largest-reach query repeats passes until its set stops growing, and the
 * first-album query recurses over a link map. An empty list returns -1 in each, which also
 * protects the calls to front().
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // author -> (albums, first position)
    std::map<std::string, std::pair<int, int>> info;
    int pos = 0;
    for (const Album& a : content) {
        // emplace leaves an existing entry alone, so the position stays that of the author's first
        // album, while pos still advances on each album.
        auto ins = info.emplace(a.getAutore(), std::make_pair(0, pos++));
        ins.first->second.first++;
    }
    auto lead = info.begin();
    for (auto it = info.begin(); it != info.end(); ++it) {
        const bool more = it->second.first > lead->second.first;
        // The map is ordered by name, not by list, so ties need the stored position. For B, A, A,
        // B the entries are A (2, 1) and B (2, 0); lead starts at A and moves to B.
        const bool tieEarlier =
            it->second.first == lead->second.first && it->second.second < lead->second.second;
        if (more || tieEarlier) lead = it;
    }
    int sum = 0;
    for (const Album& a : content)
        if (a.getAutore() == lead->first) sum += a.getPrezzo();
    return sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    int lo = content.front().getPrezzo(), hi = lo;
    for (const Album& a : content) {
        lo = std::min(lo, a.getPrezzo());
        hi = std::max(hi, a.getPrezzo());
    }
    // how many albums have each price, from the lowest price up
    std::vector<int> histogram(static_cast<std::size_t>(hi - lo) + 1, 0);
    // Subtracting lo maps the lowest price to slot 0 and hi to the last slot.
    for (const Album& a : content) histogram[static_cast<std::size_t>(a.getPrezzo() - lo)]++;
    const int wanted = static_cast<int>(content.size() / 2);
    int below = 0;
    for (std::size_t k = 0; k < histogram.size(); ++k) {
        below += histogram[k];
        // Prices 10, 12, 12, 15 give wanted 2; below is 1 after price 10 and 3 after price 12, so
        // 12 is returned, the value at sorted index 2.
        if (below > wanted) return lo + static_cast<int>(k);
    }
    return hi;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    int best = 0;
    for (const Album& start : content) {
        const std::string s = start.getTitolo();
        std::set<std::string> in;
        // repeat passes over the albums until one adds nothing
        for (bool grew = true; grew;) {
            grew = false;
            for (const Album& a : content) {
                const std::string t = a.getTitolo();
                // The start title opens its links without being in the set, so it is counted only
                // if a link returns to it. The set can hold at most one target per album, which
                // bounds the passes.
                if ((t == s || in.count(t)) && in.insert(a.getCollegamentoA()).second) grew = true;
            }
        }
        best = std::max(best, static_cast<int>(in.size()));
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    using Edges = std::map<std::string, std::vector<std::string>>;
    using Done = std::map<std::string, std::set<std::string>>;
    Edges edges;
    for (const Album& a : content) edges[a.getTitolo()].push_back(a.getCollegamentoA());
    Done done;
    // A named std::function captured by reference lets the lambda call itself.
    std::function<void(const std::string&, std::set<std::string>&)> grow =
        [&](const std::string& at, std::set<std::string>& acc) {
            auto e = edges.find(at);
            if (e == edges.end()) return;
            for (const std::string& nx : e->second) {
                if (acc.count(nx)) continue;
                acc.insert(nx);
                auto d = done.find(nx);
                if (d == done.end()) grow(nx, acc);
                else acc.insert(d->second.begin(), d->second.end());
            }
        };
    const std::string first = content.front().getTitolo();
    std::set<std::string> acc;
    grow(first, acc);
    done[first] = acc;
    return static_cast<int>(done[first].size());
}
