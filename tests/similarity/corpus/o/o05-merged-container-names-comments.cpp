/*
 * Answers the four album queries from an index built anew in each call. The constructor groups
 * counts, prices and links in one pass, and a single walk routine then serves both link queries,
 * with a flag choosing the starting titles. Sorting happens on a copy, so the source list keeps
 * its order. Each caller checks for an empty index first and returns -1 in that case.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Indexes the albums once; every query is a method of the index.
class ArchiveIndex {
  public:
    explicit ArchiveIndex(const std::list<Album>& records) : records_(records) {
        for (const Album& rec : records_) {
            const std::string artist = rec.getAutore();
            // Must precede the increment, which inserts the artist. The test is what keeps each
            // name in the order list once.
            if (countByArtist_.find(artist) == countByArtist_.end()) artistsSeen_.push_back(artist);
            ++countByArtist_[artist];
            sumByArtist_[artist] += rec.getPrezzo();
            linksByTitle_[rec.getTitolo()].push_back(rec.getCollegamentoA());
        }
    }

    bool empty() const { return records_.empty(); }

    // Starts from the first artist seen and moves only to a strictly higher count, so counts 2, 1,
    // 2 keep the first. An empty index has no front element, hence the check in the caller.
    int topArtistSum() const {
        std::string top = artistsSeen_.front();
        for (const std::string& artist : artistsSeen_) {
            if (countByArtist_.at(artist) > countByArtist_.at(top)) top = artist;
        }
        return sumByArtist_.at(top);
    }

    int medianPrice() const {
        // Whole albums are copied because the comparison also needs the type.
        std::vector<Album> sorted(records_.begin(), records_.end());
        std::sort(sorted.begin(), sorted.end(), &ArchiveIndex::lowerPrice);
        std::vector<Album>::const_iterator at = sorted.begin();
        // Six albums give 3 steps and the fourth lowest price. Stepping by half the size cannot
        // reach the end unless the vector is empty.
        for (std::size_t k = 0; k < sorted.size() / 2; ++k) ++at;
        return at->getPrezzo();
    }

    // With onlyFirst the walk starts from the first album's title alone,
    // otherwise from every title, keeping the maxSize count.
    int linkWalk(bool onlyFirst) const {
        // Both modes fill the same list of starts, so the walk below exists once. The single-start
        // mode needs at least one record.
        std::vector<std::string> starts;
        if (onlyFirst) {
            starts.push_back(records_.front().getTitolo());
        } else {
            for (const auto& entry : linksByTitle_) starts.push_back(entry.first);
        }
        int maxSize = -1;
        for (const std::string& start : starts) {
            // got is fresh for each start, otherwise titles reached from one start would be
            // missing from the next count.
            std::set<std::string> got;
            std::list<std::string> queue;
            queue.push_back(start);
            while (!queue.empty()) {
                // Taken by value, as pop_front destroys the queue element that the name would
                // refer to.
                const std::string node = queue.front();
                queue.pop_front();
                for (const std::string& dest : linksOf(node)) {
                    // The start is not added beforehand. A to B and B to A gives B, then A, so the
                    // size is 2, while A to B alone gives 1.
                    if (got.count(dest) == 0) {
                        got.insert(dest);
                        queue.push_back(dest);
                    }
                }
            }
            const int size = static_cast<int>(got.size());
            if (size > maxSize) maxSize = size;
        }
        return maxSize;
    }

  private:
    static bool lowerPrice(const Album& x, const Album& y) {
        // Price decides first and type only breaks ties, which gives std::sort a consistent strict
        // order.
        if (x.getPrezzo() != y.getPrezzo()) return x.getPrezzo() < y.getPrezzo();
        return x.getTipo() < y.getTipo();
    }

    const std::vector<std::string>& linksOf(const std::string& title) const {
        // Static, so the reference returned for an unknown title stays valid after the call.
        static const std::vector<std::string> nothing;
        auto hit = linksByTitle_.find(title);
        return hit == linksByTitle_.end() ? nothing : hit->second;
    }

    // Holds no copy of the albums, so the list passed in must outlive the index.
    const std::list<Album>& records_;
    std::deque<std::string> artistsSeen_;
    std::map<std::string, int> countByArtist_;
    std::map<std::string, int> sumByArtist_;
    std::map<std::string, std::vector<std::string>> linksByTitle_;
};

}  // namespace

int ArchivioMusicale::metodo1() {
    ArchiveIndex index(content);
    return index.empty() ? -1 : index.topArtistSum();
}

int ArchivioMusicale::metodo2() {
    ArchiveIndex index(content);
    return index.empty() ? -1 : index.medianPrice();
}

int ArchivioMusicale::metodo3() {
    ArchiveIndex index(content);
    return index.empty() ? -1 : index.linkWalk(false);
}

int ArchivioMusicale::metodo4() {
    ArchiveIndex index(content);
    return index.empty() ? -1 : index.linkWalk(true);
}
