/*
 * Works out author, price and link figures with fixed-size arrays and bitsets in place of maps.
 * Titles become small integer ids, which index both the adjacency lists and the bitset of reached
 * titles, and a ring buffer feeds the breadth-first walk. The author and price questions skip the
 * ids and work on positions in the album list. An empty list returns -1 before any of this is set
 * up.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <string>
#include <vector>

namespace {

// Ids and album positions are used as indexes into storage of this size, so they must stay below
// it.
constexpr std::size_t kMaxSlots = 512;

// Every distinct title (album titles and link targets) gets one slot id.
struct SlotTable {
    std::vector<std::string> names;
    std::vector<std::vector<std::size_t>> out;

    // names and out grow together, so an id returned here is valid in both.
    std::size_t slotOf(const std::string& name) {
        for (std::size_t s = 0; s < names.size(); ++s)
            if (names[s] == name) return s;
        names.push_back(name);
        out.emplace_back();
        return names.size() - 1;
    }
};

SlotTable loadSlots(std::list<Album>& albums) {
    SlotTable table;
    for (const Album& album : albums) {
        const std::size_t from = table.slotOf(album.getTitolo());
        const std::size_t to = table.slotOf(album.getCollegamentoA());
        // Both ids are fetched before out is indexed, because slotOf may reallocate out and leave
        // an earlier reference dangling.
        table.out[from].push_back(to);
    }
    return table;
}

// Fixed ring of slot ids; never holds more than kMaxSlots + 1 at once.
class Ring {
  public:
    void push(std::size_t v) {
        buf_[tail_] = v;
        tail_ = (tail_ + 1) % buf_.size();
        ++count_;
    }
    std::size_t pop() {
        const std::size_t v = buf_[head_];
        head_ = (head_ + 1) % buf_.size();
        --count_;
        return v;
    }
    bool empty() const { return count_ == 0; }

  private:
    // One entry more than there are ids: each id is pushed at most once when first hit, and the
    // start is pushed once besides.
    std::array<std::size_t, kMaxSlots + 1> buf_{};
    std::size_t head_ = 0, tail_ = 0, count_ = 0;
};

// Counts the bits set, not the pushes. The start's own bit is set only if a link leads back to it,
// so a lone A->A gives 1.
int breadthFirst(const SlotTable& table, std::size_t start) {
    std::bitset<kMaxSlots> hit;
    Ring ring;
    ring.push(start);
    while (!ring.empty()) {
        const std::size_t cur = ring.pop();
        for (std::size_t next : table.out[cur]) {
            if (hit.test(next)) continue;
            hit.set(next);
            ring.push(next);
        }
    }
    return static_cast<int>(hit.count());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    const std::vector<Album> row(content.begin(), content.end());
    // An album joins its author's group once; later albums of that author are skipped.
    std::bitset<kMaxSlots> grouped;
    int topHits = 0;
    int topCash = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (grouped.test(i)) continue;
        int hits = 0;
        int cash = 0;
        for (std::size_t j = i; j < row.size(); ++j) {
            if (row[j].getAutore() != row[i].getAutore()) continue;
            grouped.set(j);
            ++hits;
            cash += row[j].getPrezzo();
        }
        // Groups are met in order of their first album, so the strict test keeps the earliest
        // author on equal counts.
        if (hits > topHits) {
            topHits = hits;
            topCash = cash;
        }
    }
    return topCash;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::array<int, kMaxSlots> prices{};
    std::size_t n = 0;
    for (const Album& album : content) prices[n++] = album.getPrezzo();
    const std::size_t mid = n / 2;
    // Sorts just the mid + 1 smallest prices into place, which is enough to fix the one at mid.
    // The range ends at n so that the unused zero entries stay out.
    std::partial_sort(prices.begin(), prices.begin() + static_cast<long>(mid + 1),
                      prices.begin() + static_cast<long>(n));
    return prices[mid];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    const SlotTable table = loadSlots(content);
    int best = 0;
    for (std::size_t s = 0; s < table.names.size(); ++s) {
        const int n = breadthFirst(table, s);
        if (n > best) best = n;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    const SlotTable table = loadSlots(content);
    // Slot 0 is the first album's title, as loadSlots registers that title before any other.
    return breadthFirst(table, 0);
}
