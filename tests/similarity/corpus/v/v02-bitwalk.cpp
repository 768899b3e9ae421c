/*
 * Computes an author's price total, a median price and the reach of links between albums, giving
 * -1 for an empty archive. The reach queries first flatten titles and links into parallel vectors,
 * then reachCount spreads outward one hop per round, comparing names by linear search instead of
 * using a map. One query takes the largest reach over the titles, the other starts from the first
 * title.
 */
#include "ArchivioMusicale.h"

#include <cstddef>
#include <string>
#include <vector>

namespace {

// flat snapshot of the archive: titles and links by album position
struct Snapshot {
    // Entry i of title and entry i of link belong to the same album, so both must be filled
    // together.
    std::vector<std::string> title;
    std::vector<std::string> link;
};

Snapshot snap(const std::list<Album>& c) {
    Snapshot s;
    for (const Album& a : c) {
        s.title.push_back(a.getTitolo());
        s.link.push_back(a.getCollegamentoA());
    }
    return s;
}

// Deepening walk: each round expands the frontier by one more hop. A target is
// marked by the first album position carrying its name, or by a slot past the
// end for names that no album bears.
int reachCount(const Snapshot& s, const std::string& start) {
    const std::size_t n = s.title.size();
    std::vector<std::string> extra;
    std::vector<bool> seenAlbum(n, false);
    // Runs parallel to extra: a push to one needs a push to the other, because an index found in
    // extra is used here.
    std::vector<bool> seenExtra;
    std::vector<std::string> frontier{start};
    int hits = 0;
    for (unsigned depth = 1; !frontier.empty(); ++depth) {
        std::vector<std::string> next;
        for (const std::string& t : frontier) {
            for (std::size_t i = 0; i < n; ++i) {
                if (s.title[i] != t) continue;
                const std::string& dst = s.link[i];
                // n means that no album bears the target name. Otherwise the first match is taken,
                // so that albums sharing a title share one flag and the name is counted once.
                std::size_t slot = n;
                for (std::size_t j = 0; j < n; ++j)
                    if (s.title[j] == dst) { slot = j; break; }
                if (slot < n) {
                    if (seenAlbum[slot]) continue;
                    seenAlbum[slot] = true;
                } else {
                    std::size_t e = 0;
                    while (e < extra.size() && extra[e] != dst) ++e;
                    // A name already in extra was counted when it was added. If the scan runs off
                    // the end the name is new, and the size test keeps seenExtra from being read
                    // there.
                    if (e < extra.size() && seenExtra[e]) continue;
                    extra.push_back(dst);
                    seenExtra.push_back(true);
                }
                ++hits;
                // New names wait for the next round; adding them to frontier would disturb the
                // range loop running over it.
                next.push_back(dst);
            }
        }
        frontier.swap(next);
        (void)depth;
    }
    return hits;
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<std::string> who;
    std::vector<int> cost;
    for (const Album& a : content) {
        who.push_back(a.getAutore());
        cost.push_back(a.getPrezzo());
    }
    const std::size_t n = who.size();
    std::size_t leader = 0;
    int best = 0;
    for (std::size_t i = 0; i < n; ++i) {
        int c = 0;
        for (std::size_t j = 0; j < n; ++j) c += (who[j] == who[i]) ? 1 : 0;
        // leader is an index into who, not a name. Replacing it only on a higher count leaves ties
        // with the earlier position.
        if (c > best) { best = c; leader = i; }
    }
    int sum = 0;
    for (std::size_t j = 0; j < n; ++j)
        if (who[j] == who[leader]) sum += cost[j];
    return sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> p;
    for (const Album& a : content) p.push_back(a.getPrezzo());
    const std::size_t n = p.size();
    // gnome sort, then pick index n >> 1
    std::size_t i = 0;
    while (i < n) {
        // The test for 0 must come first, as it guards the read of p[i - 1]. For 30, 10, 20 the
        // first swap gives 10 30 20 and returns to index 0, a later one gives 10 20 30, and index
        // 3 >> 1 selects 20.
        if (i == 0 || p[i - 1] <= p[i]) {
            ++i;
        } else {
            int t = p[i]; p[i] = p[i - 1]; p[i - 1] = t;
            --i;
        }
    }
    return p[n >> 1];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Snapshot s = snap(content);
    // Zero is a low enough start, since each title tried has an album whose link counts, making r
    // at least 1.
    int top = 0;
    for (std::size_t i = 0; i < s.title.size(); ++i) {
        int r = reachCount(s, s.title[i]);
        top = r > top ? r : top;
    }
    return top;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Snapshot s = snap(content);
    return reachCount(s, s.title[0]);
}
