/*
 * Gathers author counts, price totals, a price histogram and link sets into a Summary in a single
 * pass, then answers each query from it. The queries call summarise anew and check none first,
 * returning -1 for an empty list. Both link queries pass the summary to spread, which counts the
 * distinct titles reached from a start.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// One pass over the albums fills every table the queries need.
namespace {

struct Summary {
    bool none = true;
    std::string headTitle;
    std::map<std::string, int> countByAuthor;
    std::map<std::string, int> totalByAuthor;
    std::map<std::string, int> firstIndex;
    std::map<int, int> priceHistogram;
    std::map<std::string, std::set<std::string>> targets;
    int size = 0;
};

void recordAuthor(Summary& s, const Album& a) {
    const auto author = a.getAutore();
    s.countByAuthor[author] += 1;
    s.totalByAuthor[author] += a.getPrezzo();
    // insert keeps an author's earlier entry, so this stays the position of their first album. It
    // relies on size being raised only after this call.
    s.firstIndex.insert(std::make_pair(author, s.size));
}

void recordLink(Summary& s, const Album& a) {
    // none is still true only for the first album, so summarise must call this before clearing it.
    if (s.none) s.headTitle = a.getTitolo();
    s.targets[a.getTitolo()].insert(a.getCollegamentoA());
}

Summary summarise(const std::list<Album>& albums) {
    Summary s;
    for (auto it = albums.begin(); it != albums.end(); ++it) {
        recordLink(s, *it);
        recordAuthor(s, *it);
        s.none = false;
        s.priceHistogram[it->getPrezzo()] += 1;
        s.size += 1;
    }
    return s;
}

int spread(const Summary& s, const std::string& start) {
    std::set<std::string> got;
    std::vector<std::string> work(1, start);
    // A title without an entry in targets is a link to something that is no album's title, and the
    // walk just stops there.
    auto expand = [&](const std::string& title) {
        auto row = s.targets.find(title);
        if (row == s.targets.end()) return;
        for (auto t = row->second.begin(); t != row->second.end(); ++t)
            if (got.insert(*t).second) work.push_back(*t);
    };
    while (!work.empty()) {
        const auto title = work.back();
        work.pop_back();
        expand(title);
    }
    return static_cast<int>(got.size());
}

} // namespace

int ArchivioMusicale::metodo1() {
    const auto s = summarise(content);
    if (s.none) return -1;
    std::string top;
    auto topAlbums = 0;
    auto topFirst = 0;
    // The map runs alphabetically, so first appearance must be compared explicitly on a tie.
    // Counts are at least 1, so the first entry always beats the initial 0.
    auto beats = [&](int albums, int first) {
        return albums > topAlbums || (albums == topAlbums && first < topFirst);
    };
    for (auto e = s.countByAuthor.begin(); e != s.countByAuthor.end(); ++e) {
        const auto first = s.firstIndex.at(e->first);
        if (beats(e->second, first)) {
            top = e->first;
            topAlbums = e->second;
            topFirst = first;
        }
    }
    return s.totalByAuthor.at(top);
}

int ArchivioMusicale::metodo2() {
    const auto s = summarise(content);
    if (s.none) return -1;
    // For prices 10, 10, 20, 20, 20 left starts at 2; the two 10s bring it to 0, and 0 < 3 returns
    // 20.
    auto left = s.size / 2;
    for (auto e = s.priceHistogram.begin(); e != s.priceHistogram.end(); ++e) {
        if (left < e->second) return e->first;
        left -= e->second;
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    const auto s = summarise(content);
    if (s.none) return -1;
    auto best = 0;
    for (auto e = s.targets.begin(); e != s.targets.end(); ++e) {
        const auto r = spread(s, e->first);
        if (r > best) best = r;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    const auto s = summarise(content);
    if (s.none) return -1;
    return spread(s, s.headTitle);
}
