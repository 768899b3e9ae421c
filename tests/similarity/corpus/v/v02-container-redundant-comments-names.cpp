/*
 * Derives an author's price total, a median price and link reach from the archive, using deques as
 * working storage and -1 as the answer for an empty one. For the reach, columns copies titles and
 * links into matching sequences and hops expands them level by level from a root title. The
 * largest reach over the titles and the reach of the first title both use that function.
 * Assertions state the expected sizes and counts and vanish when NDEBUG is defined.
 */
#include "ArchivioMusicale.h"

#include <cassert>
#include <cstddef>
#include <deque>
#include <string>

namespace {

// titles and links side by side, in archive order
struct Columns {
    // Position i in ttl and position i in lnk describe one album; hops relies on this when it goes
    // from a matching title to its link.
    std::deque<std::string> ttl;
    std::deque<std::string> lnk;
};

Columns columns(const std::list<Album>& c) {
    Columns s;
    for (const Album& a : c) {
        s.ttl.push_back(a.getTitolo());
        s.lnk.push_back(a.getCollegamentoA());
    }
    assert(s.ttl.size() == s.lnk.size());
    return s;
}

// level by level: a name is flagged at the first album slot with that name,
// names without an album get their own flag list
int hops(const Columns& s, const std::string& root) {
    const std::size_t n = s.ttl.size();
    std::deque<std::string> loose;
    // One flag per album position, but only the first position of a repeated title is used. With
    // titles X, Y, X a link to X sets flag 0, and flag 2 stays false.
    std::deque<bool> slotSeen(n, false);
    std::deque<bool> looseSeen;
    std::deque<std::string> level{root};
    int counted = 0;
    std::string trace;
    for (unsigned d = 1; !level.empty(); ++d) {
        std::deque<std::string> nextLevel;
        for (const std::string& t : level) {
            for (std::size_t i = 0; i < n; ++i) {
                if (s.ttl[i] != t) continue;
                // Refers into the columns, not into level, so it stays valid while nextLevel
                // grows.
                const std::string& dst = s.lnk[i];
                std::size_t slot = n;
                for (std::size_t j = 0; j < n; ++j)
                    if (s.ttl[j] == dst) { slot = j; break; }
                if (slot < n) {
                    // The continue moves on to the next album, skipping both the count and the
                    // push, so a known name is not expanded again through a link.
                    if (slotSeen[slot]) continue;
                    slotSeen[slot] = true;
                } else {
                    std::size_t e = 0;
                    while (e < loose.size() && loose[e] != dst) ++e;
                    if (e < loose.size() && looseSeen[e]) continue;
                    // The name and its flag are appended as a pair to keep the indices of loose
                    // and looseSeen equal. Such a name has no album, so it counts once and leads
                    // no further.
                    loose.push_back(dst);
                    looseSeen.push_back(true);
                }
                ++counted;
                trace += dst + ";";
                nextLevel.push_back(dst);
            }
        }
        level.swap(nextLevel);
        (void)d;
    }
    assert(counted >= 0);
    // Each count goes with one newly set slot flag or one new entry in loose, which is why n plus
    // loose.size() bounds the total.
    if (counted > static_cast<int>(n) + static_cast<int>(loose.size())) counted = static_cast<int>(n + loose.size());
    return counted;
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::deque<std::string> auth;
    std::deque<int> price;
    for (const Album& a : content) {
        auth.push_back(a.getAutore());
        price.push_back(a.getPrezzo());
    }
    const std::size_t n = auth.size();
    std::size_t pick = 0;
    int most = 0;
    for (std::size_t i = 0; i < n; ++i) {
        int c = 0;
        for (std::size_t j = 0; j < n; ++j) c += (auth[j] == auth[i]) ? 1 : 0;
        // pick moves only for a strictly higher count, so the author seen first wins a tie: for A,
        // B, B, A it stays at 0 with a count of 2.
        if (c > most) { most = c; pick = i; }
    }
    assert(most >= 1);
    int total = 0;
    for (std::size_t j = 0; j < n; ++j)
        if (auth[j] == auth[pick]) total += price[j];
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::deque<int> p;
    for (const Album& a : content) p.push_back(a.getPrezzo());
    const std::size_t n = p.size();
    // step back after every swap, forward otherwise
    std::size_t i = 0;
    while (i < n) {
        // Everything before i is in order whenever i advances, and that is why reaching n means
        // the whole deque is sorted. The step back after a swap lets a small price travel on to
        // the left.
        if (i == 0 || p[i - 1] <= p[i]) {
            ++i;
        } else {
            int t = p[i]; p[i] = p[i - 1]; p[i - 1] = t;
            --i;
        }
    }
    if (n == 0) return -1;
    return p[n >> 1];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Columns s = columns(content);
    int high = 0;
    for (std::size_t i = 0; i < s.ttl.size(); ++i) {
        // The root itself is not flagged at the start, so r includes it only when a chain of links
        // comes back to it.
        int r = hops(s, s.ttl[i]);
        high = r > high ? r : high;
    }
    return high;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Columns s = columns(content);
    return hops(s, s.ttl.front());
}
