/*
 * Answers four queries over the album list in content, each giving -1 when it is empty: the price
 * total of the author with most albums, the middle price, and two counts of names reachable
 * through links. For the link queries, Dictionary turns names into dense indices, outEdges builds
 * adjacency lists from them and markFrom walks those lists.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::unordered_multimap<std::string, int> pricesOf;
    for (auto it = content.begin(); it != content.end(); ++it) pricesOf.emplace(it->getAutore(), it->getPrezzo());

    std::size_t record = 0;
    std::string holder;
    for (auto it = content.begin(); it != content.end(); ++it) {
        const std::size_t mine = pricesOf.count(it->getAutore());
        // Strictly greater, so among authors with equally many albums the one met first in the
        // list keeps the lead.
        if (!(mine > record)) continue;
        holder = it->getAutore();
        record = mine;
    }
    auto span = pricesOf.equal_range(holder);
    int paid = 0;
    while (span.first != span.second) {
        paid += span.first->second;
        ++span.first;
    }
    return paid;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> v;
    v.reserve(content.size());
    for (const Album& a : content) v.push_back(a.getPrezzo());
    const std::size_t k = v.size() / 2;
    // The extra 1 brings position k itself into the sorted part. Prices 9, 3, 7, 5 give k = 2 and
    // the result 7, the upper of the two middle values.
    std::partial_sort(v.begin(), v.begin() + static_cast<long>(k) + 1, v.end());
    return v[k];
}

namespace {

// Every name gets its rank in the sorted list of distinct names.
struct Dictionary {
    std::vector<std::string> words;

    explicit Dictionary(const std::list<Album>& albums) {
        for (const Album& a : albums) {
            words.push_back(a.getTitolo());
            words.push_back(a.getCollegamentoA());
        }
        // unique drops only adjacent equals and rank searches by bisection, so sorting has to come
        // first.
        std::sort(words.begin(), words.end());
        words.erase(std::unique(words.begin(), words.end()), words.end());
    }

    // Correct only for a name present in words; any other name would get its insertion point,
    // possibly words.size().
    std::size_t rank(const std::string& w) const {
        return static_cast<std::size_t>(std::lower_bound(words.begin(), words.end(), w) - words.begin());
    }
};

std::vector<std::vector<std::size_t>> outEdges(const std::list<Album>& albums, const Dictionary& d) {
    std::vector<std::vector<std::size_t>> out(d.words.size());
    for (const Album& a : albums) out[d.rank(a.getTitolo())].push_back(d.rank(a.getCollegamentoA()));
    return out;
}

// s is not marked beforehand, so it counts only if a link leads back to it: A to B and B to A give
// 2 from A.
int markFrom(const std::vector<std::vector<std::size_t>>& out, std::size_t s) {
    std::vector<char> mark(out.size(), 0);
    std::vector<std::size_t> order;  // marked nodes, expanded in the order they were marked
    for (std::size_t t : out[s])
        if (!mark[t]) mark[t] = 1, order.push_back(t);
    // order grows during this loop, so it is walked by index; push_back could invalidate
    // iterators.
    for (std::size_t i = 0; i < order.size(); i++)
        for (std::size_t t : out[order[i]])
            if (!mark[t]) mark[t] = 1, order.push_back(t);
    return static_cast<int>(order.size());
}

}  // namespace

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Dictionary d(content);
    auto out = outEdges(content, d);
    int most = -1;
    // A name that occurs only as a link target has no outgoing edges and is not tried as a start.
    for (std::size_t s = 0; s < out.size(); s++)
        if (!out[s].empty()) most = std::max(most, markFrom(out, s));
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Dictionary d(content);
    return markFrom(outEdges(content, d), d.rank(content.front().getTitolo()));
}
