/*
 * Produces the author total, middle price and link reach from indexed copies of the album list.
 * For the link questions, titles are numbered in order of first sight and a breadth-first flood
 * lights one bit per title reached. The queue is a circular array, sized so that a flood cannot
 * overrun it as long as ids stay within the cap. The main work sits inside the non-empty branch,
 * and an empty list falls through to -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kCap = 512;

// Every distinct title (album titles and link targets) gets one id.
struct IdMap {
    // tags and outs run in parallel: position s holds a title in one and its outgoing links in the
    // other.
    std::vector<std::string> tags;
    std::vector<std::vector<std::size_t>> outs;

    std::size_t idOf(const std::string& key) {
        for (std::size_t s = 0; s < tags.size(); ++s)
            if (tags[s] == key) return s;
        tags.push_back(key);
        outs.emplace_back();
        return tags.size() - 1;
    }
};

IdMap buildIds(std::list<Album>& albums) {
    IdMap ids;
    const std::vector<Album> row(albums.begin(), albums.end());
    for (std::size_t i = 0; i < row.size(); ++i) {
        // The title is numbered before its link target, so the first album's title always receives
        // id 0.
        const std::size_t a = ids.idOf(row[i].getTitolo());
        const std::size_t b = ids.idOf(row[i].getCollegamentoA());
        // Repeated links are stored again here; the flood ignores them through its bitset.
        ids.outs[a].push_back(b);
    }
    return ids;
}

// Fixed circular queue of ids; never holds more than kCap + 1 at once.
class Circular {
  public:
    void put(std::size_t v) {
        slots_[w_] = v;
        // The index wraps to 0 after the last cell, so cells freed by take are reused.
        w_ = (w_ + 1) % slots_.size();
        ++size_;
    }
    std::size_t take() {
        const std::size_t v = slots_[r_];
        r_ = (r_ + 1) % slots_.size();
        --size_;
        return v;
    }
    bool empty() const { return size_ == 0; }

  private:
    std::array<std::size_t, kCap + 1> slots_{};
    std::size_t r_ = 0, w_ = 0, size_ = 0;
};

// src is queued without being lit, so it adds to the count only when a cycle returns to it. With
// A->B, B->C and C->A the result is 3 from any of them, with A->B alone it is 1 from A.
int flood(const IdMap& ids, std::size_t src) {
    std::bitset<kCap> lit;
    Circular q;
    q.put(src);
    while (!q.empty()) {
        const std::size_t at = q.take();
        // The reference stays valid through the loop, as the flood never changes the map.
        const std::vector<std::size_t>& nb = ids.outs[at];
        for (std::size_t k = 0; k < nb.size(); ++k) {
            if (!lit.test(nb[k])) {
                lit.set(nb[k]);
                q.put(nb[k]);
            }
        }
    }
    return static_cast<int>(lit.count());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        const std::vector<Album> row(content.begin(), content.end());
        // An album joins its author's group once; later albums of that author are skipped.
        std::bitset<kCap> done;
        int bestN = 0;
        int bestSum = 0;
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (!done.test(i)) {
                int n = 0;
                int sum = 0;
                for (std::size_t j = i; j < row.size(); ++j) {
                    if (row[j].getAutore() == row[i].getAutore()) {
                        done.set(j);
                        ++n;
                        sum += row[j].getPrezzo();
                    }
                }
                // Requires strictly more albums, so the earlier author keeps the lead on a tie.
                if (n > bestN) {
                    bestN = n;
                    bestSum = sum;
                }
            }
        }
        return bestSum;
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        const std::vector<Album> row(content.begin(), content.end());
        std::array<int, kCap> vals{};
        // Fills only the first row.size() cells. The sort below stops there too, otherwise the
        // zeros behind them would count as prices.
        for (std::size_t i = 0; i < row.size(); ++i) vals[i] = row[i].getPrezzo();
        const std::size_t half = row.size() / 2;
        std::partial_sort(vals.begin(), vals.begin() + static_cast<long>(half + 1),
                          vals.begin() + static_cast<long>(row.size()));
        return vals[half];
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo3() {
    int top = -1;
    if (!content.empty()) {
        const IdMap ids = buildIds(content);
        // Resets the -1 that stands for an empty list, so the search for a maximum starts from a
        // real count.
        top = 0;
        for (std::size_t s = 0; s < ids.tags.size(); ++s) {
            const int n = flood(ids, s);
            if (!(n <= top)) top = n;
        }
    }
    return top;
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) return flood(buildIds(content), 0);
    return -1;
}
