/*
 * Computes the four queries with small templates: project copies one field of each album into a
 * vector, kthSmallest picks a price by rank, and reachableTitles walks the links in waves. metodo1
 * stands apart and counts with a local lambda. All four methods test for an empty list first,
 * because kthSmallest and content.front() need at least one element.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

// Generic helpers over any container of albums.
template <typename Range, typename Pred>
int countWhere(const Range& range, Pred pred) {
    int n = 0;
    for (const auto& item : range)
        if (pred(item)) ++n;
    return n;
}

// The getter must be a const member function of Album, since the items are reached through a const
// reference. Output keeps the order of the range, duplicates included.
template <typename Range, typename Key>
std::vector<Key> project(const Range& range, Key (Album::*getter)() const) {
    std::vector<Key> out;
    for (const auto& item : range) out.push_back((item.*getter)());
    return out;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::string favourite;
    int favouriteTimes = 0;
    for (std::list<Album>::iterator cur = content.begin(); cur != content.end(); ++cur) {
        const std::string artist = cur->getAutore();
        auto sameArtist = [&artist](std::list<Album>& l) {
            int times = 0;
            for (std::list<Album>::iterator p = l.begin(); p != l.end(); ++p)
                if (p->getAutore() == artist) times = times + 1;
            return times;
        };
        const int times = sameArtist(content);
        // Same as times > favouriteTimes, so a later author with an equal count does not displace
        // the earlier one.
        if (!(times <= favouriteTimes)) {
            favourite = artist;
            favouriteTimes = times;
        }
    }
    int spent = 0;
    for (std::list<Album>::iterator cur = content.begin(); cur != content.end(); ++cur)
        if (cur->getAutore() == favourite) spent = spent + cur->getPrezzo();
    return spent;
}

// Quickselect: the k-th smallest value, 0-based, in expected linear time.
template <typename T>
T kthSmallest(std::vector<T> values, std::size_t k) {
    // Needs k < values.size(). The vector is taken by value because each round overwrites it with
    // the part that still holds the answer.
    std::size_t lo = 0, hi = values.size();
    while (hi - lo > 1) {
        // The pivot itself lands in equal, so less and greater are both shorter than the current
        // range and the loop must end, even when all values are the same.
        const T pivot = values[lo + (hi - lo) / 2];
        std::vector<T> less, equal, greater;
        for (std::size_t i = lo; i < hi; ++i) {
            if (values[i] < pivot) less.push_back(values[i]);
            else if (pivot < values[i]) greater.push_back(values[i]);
            else equal.push_back(values[i]);
        }
        if (k < less.size()) {
            values = less;
        } else if (k < less.size() + equal.size()) {
            return pivot;
        } else {
            // Drops the ranks that were discarded. With {30,10,20} and k = 1 the pivot is 10, so k
            // becomes 0 within {30,20}; the next pivot, 20, is returned.
            k -= less.size() + equal.size();
            values = greater;
        }
        lo = 0;
        hi = values.size();
    }
    return values[lo];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    const std::vector<int> prices = project<std::list<Album>, int>(content, &Album::getPrezzo);
    return kthSmallest(prices, prices.size() / 2);
}

template <typename Range>
int reachableTitles(const Range& albums, const std::string& from) {
    std::vector<std::string> collected;
    std::vector<std::string> wave{from};
    // Each wave holds only titles first collected in the previous one, so a cycle runs out of new
    // titles and leaves the wave empty.
    while (!wave.empty()) {
        std::vector<std::string> next;
        for (const std::string& t : wave)
            for (const auto& a : albums)
                if (a.getTitolo() == t &&
                    countWhere(collected, [&a](const std::string& k) { return k == a.getCollegamentoA(); }) == 0) {
                    collected.push_back(a.getCollegamentoA());
                    next.push_back(a.getCollegamentoA());
                }
        wave.swap(next);
    }
    return static_cast<int>(collected.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    int best = 0;
    // The vector returned by project lives until the loop ends, so t stays valid. A title shared
    // by several albums is simply tried again with the same result.
    for (const std::string& t : project<std::list<Album>, std::string>(content, &Album::getTitolo)) {
        const int r = reachableTitles(content, t);
        if (r > best) best = r;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachableTitles(content, content.front().getTitolo());
}
