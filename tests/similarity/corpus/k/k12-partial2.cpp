/*
 * Evaluates the album list by grouping authors, sorting prices and walking an index of links. The
 * author query builds each group's count and total in one go, and the median query sorts a price
 * vector through a local merge sorter. Both link queries build a multimap from title to link
 * target with linkIndex and pass it to walkLinks. An empty list yields -1 in each query.
 */
#include "ArchivioMusicale.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    std::vector<Album> all(content.begin(), content.end());
    std::vector<char> grouped(all.size(), 0);
    int bestCount = 0, bestTotal = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (grouped[i])
            continue;
        int count = 0, total = 0;
        // Starting at i misses nothing: an earlier album by this author would have marked i as
        // grouped. For X 10, Y 5, X 20 the first round gives count 2 and total 30, and the third
        // album is skipped.
        for (std::size_t j = i; j < all.size(); ++j) {
            if (!grouped[j] && all[j].getAutore() == all[i].getAutore()) {
                grouped[j] = 1;
                ++count;
                total += all[j].getPrezzo();
            }
        }
        // Strictly greater, so the author met first keeps the lead on equal counts.
        if (count > bestCount) {
            bestCount = count;
            bestTotal = total;
        }
    }
    return bestTotal;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;

    struct Sorter {
        // Refers to the caller's vector, so each recursive run sorts that same vector in place.
        std::vector<int>& data;
        void run(std::size_t from, std::size_t to) {
            if (to - from <= 1)
                return;
            std::size_t half = from + (to - from) / 2;
            run(from, half);
            run(half, to);
            std::vector<int> joined;
            joined.reserve(to - from);
            std::size_t l = from, r = half;
            while (l < half && r < to) {
                // Taking the right element only when it is smaller keeps equal prices in order.
                if (data[r] < data[l])
                    joined.push_back(data[r++]);
                else
                    joined.push_back(data[l++]);
            }
            while (l < half)
                joined.push_back(data[l++]);
            while (r < to)
                joined.push_back(data[r++]);
            for (std::size_t k = 0; k < joined.size(); ++k)
                data[from + k] = joined[k];
        }
    };

    std::vector<int> cost;
    for (std::list<Album>::const_iterator a = content.begin(); a != content.end(); ++a)
        cost.push_back(a->getPrezzo());
    Sorter s{cost};
    s.run(0, cost.size());
    return cost.at(cost.size() / 2);
}

static int walkLinks(const std::multimap<std::string, std::string>& links, const std::string& start) {
    std::map<std::string, bool> hit;
    std::deque<std::string> pile;
    pile.push_back(start);
    int found = 0;
    while (!pile.empty()) {
        std::string t = pile.back();
        pile.pop_back();
        auto range = links.equal_range(t);
        for (auto e = range.first; e != range.second; ++e) {
            // operator[] adds a missing title as false; the reference then lets the same entry be
            // set without a second lookup.
            bool& h = hit[e->second];
            if (h)
                continue;
            h = true;
            ++found;
            // Pushed only on the first hit, so circular links come to an end.
            pile.push_back(e->second);
        }
    }
    return found;
}

static std::multimap<std::string, std::string> linkIndex(const std::list<Album>& albums) {
    std::multimap<std::string, std::string> links;
    for (const Album& a : albums)
        links.emplace(a.getTitolo(), a.getCollegamentoA());
    return links;
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    const auto links = linkIndex(content);
    int most = -1;
    // upper_bound jumps past all entries with the same title, so albums sharing a title cost one
    // walk, not several.
    for (auto e = links.begin(); e != links.end(); e = links.upper_bound(e->first)) {
        int n = walkLinks(links, e->first);
        if (n > most)
            most = n;
    }
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    // The temporary index lives until the full expression ends, so the reference inside walkLinks
    // stays valid.
    return walkLinks(linkIndex(content), content.front().getTitolo());
}
