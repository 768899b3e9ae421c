/*
 * Loads the albums into a table of fixed-size columns, replacing strings with small numeric ids so
 * that later comparisons are integer comparisons. The author and link queries then work on row
 * indexes and ids alone, while the price query fills and sorts its own array. Only the first 4096
 * albums take part, and an empty list gives -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kMaxAlbums = 4096;
constexpr int kMaxNames = 2 * kMaxAlbums;
constexpr int kWordBits = 64;

// One row per album, one column per field: the strings become small ids once.
struct AlbumTable {
    int count = 0;
    std::array<uint16_t, kMaxAlbums> titleId{};
    std::array<uint16_t, kMaxAlbums> linkId{};
    std::array<uint16_t, kMaxAlbums> authorId{};
    std::array<int, kMaxAlbums> price{};
    std::vector<std::string> names;  // id -> string, shared by titles, links, authors

    // An id is the string's position in names, so equal strings get equal ids whichever column
    // they come from. Ids stay valid because names only grows at the end.
    uint16_t idOf(const std::string& s) {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == s) return static_cast<uint16_t>(i);
        names.push_back(s);
        return static_cast<uint16_t>(names.size() - 1);
    }
};

// Appends rows starting at t.count, so the callers pass a new table.
void load(const std::list<Album>& albums, AlbumTable& t) {
    for (const Album& a : albums) {
        if (t.count == kMaxAlbums) break;
        t.titleId[t.count] = t.idOf(a.getTitolo());
        t.linkId[t.count] = t.idOf(a.getCollegamentoA());
        t.authorId[t.count] = t.idOf(a.getAutore());
        t.price[t.count] = a.getPrezzo();
        // Incremented last because the writes above use count as the index of the row being
        // filled.
        ++t.count;
    }
}

struct VisitFlags {
    std::array<uint64_t, kMaxNames / kWordBits> bits{};
    // The quotient picks the word and the remainder the bit: id 70 is bit 6 of word 1.
    bool test(int id) const { return (bits[id / kWordBits] >> (id % kWordBits)) & 1u; }
    void set(int id) { bits[id / kWordBits] |= uint64_t{1} << (id % kWordBits); }
};

// Counts distinct link targets reached from start. start itself is not flagged, so it is counted
// only if a link comes back to it.
int reachFrom(const AlbumTable& t, uint16_t start) {
    VisitFlags seen;
    std::vector<uint16_t> stack;
    stack.push_back(start);
    int reached = 0;
    while (!stack.empty()) {
        uint16_t node = stack.back();
        stack.pop_back();
        for (int i = 0; i < t.count; ++i) {
            if (t.titleId[i] != node) continue;
            uint16_t next = t.linkId[i];
            // Flagging a target before pushing it means that it enters the stack at most once,
            // even with cycles.
            if (seen.test(next)) continue;
            seen.set(next);
            ++reached;
            stack.push_back(next);
        }
    }
    return reached;
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    AlbumTable t;
    load(content, t);
    // Sized by the whole shared id space so an author id can be used directly as an index; entries
    // for strings that are only titles or links stay 0.
    std::vector<int> perAuthor(t.names.size(), 0);
    for (int i = 0; i < t.count; ++i) perAuthor[t.authorId[i]]++;
    // best is a row, not an author id. Row 0 exists because content is not empty, and later rows
    // need a strictly larger count to replace it.
    int best = 0;
    for (int i = 1; i < t.count; ++i)
        if (perAuthor[t.authorId[i]] > perAuthor[t.authorId[best]]) best = i;
    int total = 0;
    for (int i = 0; i < t.count; ++i)
        if (t.authorId[i] == t.authorId[best]) total += t.price[i];
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::array<int, kMaxAlbums> prices{};
    int n = 0;
    for (const Album& a : content) {
        if (n == kMaxAlbums) break;
        prices[n++] = a.getPrezzo();
    }
    // Only the n filled slots are sorted; including the unused zeros would shift the middle
    // position.
    std::sort(prices.begin(), prices.begin() + n);
    return prices[n / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    AlbumTable t;
    load(content, t);
    int best = -1;
    for (int i = 0; i < t.count; ++i) best = std::max(best, reachFrom(t, t.titleId[i]));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    AlbumTable t;
    load(content, t);
    return reachFrom(t, t.titleId[0]);
}
