/*
 * Computes the four album results with standard algorithms and folds instead of running state. The
 * price queries find the leading author by repeated counting, or sort a copy of the prices and
 * take the middle one. The link queries go through reachSize, which starts explore with an empty
 * set; explore asks successors for the next titles and recurses on those not yet known. Since the
 * start is not put in the set, it counts only if a link returns to it. An empty `content` gives -1
 * throughout.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

using TitleSet = std::set<std::string>;

int albumsBy(const std::list<Album>& albums, const std::string& author) {
    return static_cast<int>(std::count_if(albums.begin(), albums.end(), [&author](const Album& a) {
        return a.getAutore() == author;
    }));
}

// Scans the whole list, because several albums may share a title; their links are merged and
// repeated targets collapse in the set.
TitleSet successors(const std::list<Album>& albums, const std::string& title) {
    TitleSet next;
    for (const Album& a : albums)
        if (a.getTitolo() == title) next.insert(a.getCollegamentoA());
    return next;
}

// known plus every title reachable from `from` that is not yet in it; the
// caller's set is never touched, each step builds a new one.
TitleSet explore(const std::list<Album>& albums, const std::string& from, const TitleSet& known) {
    const TitleSet next = successors(albums, from);
    // The accumulator hands the titles found through one successor to the next, so a later branch
    // skips what an earlier one covered.
    return std::accumulate(next.begin(), next.end(), known,
                           [&albums](const TitleSet& acc, const std::string& title) {
                               if (acc.count(title) != 0) return acc;
                               TitleSet grown = acc;
                               // The title must go in before the recursive call, or a cycle would
                               // not end. With A->B and B->A from A, the set grows to {B}, then
                               // {A, B}, and B is then skipped: size 2.
                               grown.insert(title);
                               return explore(albums, title, grown);
                           });
}

int reachSize(const std::list<Album>& albums, const std::string& title) {
    return static_cast<int>(explore(albums, title, TitleSet()).size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // With a single album the range after the first is empty, so the fold simply returns that
    // album's author.
    const std::list<Album>& albums = content;
    // fold from the first author: a later one replaces it only with strictly more albums
    const std::string leader = std::accumulate(
        std::next(albums.begin()), albums.end(), albums.front().getAutore(),
        [&albums](const std::string& best, const Album& a) {
            return albumsBy(albums, a.getAutore()) > albumsBy(albums, best) ? a.getAutore() : best;
        });
    return std::accumulate(albums.begin(), albums.end(), 0, [&leader](int sum, const Album& a) {
        return a.getAutore() == leader ? sum + a.getPrezzo() : sum;
    });
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // Sized in advance because transform writes through prices.begin() and does not append.
    std::vector<int> prices(content.size());
    std::transform(content.begin(), content.end(), prices.begin(),
                   [](const Album& a) { return a.getPrezzo(); });
    std::sort(prices.begin(), prices.end());
    // Index n/2 is the upper middle for an even count: 5, 7, 9, 12 gives 9.
    return prices[prices.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    // albums with the same title have the same walk: one walk per distinct title
    TitleSet titles;
    std::transform(content.begin(), content.end(), std::inserter(titles, titles.end()),
                   [](const Album& a) { return a.getTitolo(); });
    std::vector<int> sizes(titles.size());
    std::transform(titles.begin(), titles.end(), sizes.begin(),
                   [this](const std::string& title) { return reachSize(content, title); });
    return *std::max_element(sizes.begin(), sizes.end());
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachSize(content, content.front().getTitolo());
}
