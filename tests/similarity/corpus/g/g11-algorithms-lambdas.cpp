/*
 * Works out the four archive figures with standard algorithms and lambdas. The list is first
 * projected into vectors of authors, prices or reach sizes, and the answer is then picked from the
 * vector. Both link methods go through reachFrom, a recursive depth-first search over titles. An
 * empty list gives -1 before any iterator is dereferenced.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <numeric>
#include <string>
#include <unordered_set>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;

    std::vector<std::string> authors;
    std::transform(content.begin(), content.end(), std::back_inserter(authors),
                   [](const Album& a) { return a.getAutore(); });

    // counts[i] belongs to authors[i], repeats included: authors A, B, B give 1, 2, 2. The
    // position of the maximum, here 1, therefore also finds the name, B.
    std::vector<long> counts;
    std::transform(authors.begin(), authors.end(), std::back_inserter(counts),
                   [&](const std::string& who) { return std::count(authors.begin(), authors.end(), who); });

    // max_element returns the first of equal maxima: the earliest author wins
    const auto top = std::max_element(counts.begin(), counts.end());
    const std::string leader = authors[std::distance(counts.begin(), top)];

    return std::accumulate(content.begin(), content.end(), 0, [&](int acc, const Album& a) {
        return acc + (a.getAutore() == leader ? a.getPrezzo() : 0);
    });
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;

    std::vector<int> prices(content.size());
    std::transform(content.begin(), content.end(), prices.begin(),
                   [](const Album& a) { return a.getPrezzo(); });
    // The list is not empty, so mid is a real element and mid + 1 is at most end.
    const auto mid = prices.begin() + prices.size() / 2;
    // Only the places up to mid need their final values: with four prices, the three smallest are
    // ordered and the last is left as it falls.
    std::partial_sort(prices.begin(), mid + 1, prices.end());
    return *mid;
}

namespace {

int reachFrom(const std::list<Album>& albums, const std::string& start) {
    std::unordered_set<std::string> seen;
    // A std::function, since the lambda has to call itself by name.
    std::function<void(const std::string&)> dfs = [&](const std::string& title) {
        std::for_each(albums.begin(), albums.end(), [&](const Album& a) {
            // The title test runs first, so links of other albums are not inserted. The insert
            // reports true only for a new title, which ends cycles.
            if (a.getTitolo() == title && seen.insert(a.getCollegamentoA()).second) {
                dfs(a.getCollegamentoA());
            }
        });
    };
    dfs(start);
    return static_cast<int>(seen.size());
}

}  // namespace

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;

    std::vector<int> sizes;
    std::transform(content.begin(), content.end(), std::back_inserter(sizes),
                   [this](const Album& a) { return reachFrom(content, a.getTitolo()); });
    // One size per album, so the vector has at least one element to dereference.
    return *std::max_element(sizes.begin(), sizes.end());
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachFrom(content, content.front().getTitolo());
}
