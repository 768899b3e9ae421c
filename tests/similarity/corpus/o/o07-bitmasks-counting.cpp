/*
 * Works on dense integer ids in place of strings and answers from arrays indexed by them. Ids
 * hands out the numbers, BitGraph turns titles and links into nodes with one bit row each, and
 * flood spreads from a start node level by level and counts the nodes reached. metodo1 tallies
 * albums and prices per author id, and metodo2 finds the middle price by counting. All four return
 * -1 when content is empty.
 */
#include "ArchivioMusicale.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

typedef std::vector<std::uint64_t> Bits;

struct Ids {
    std::unordered_map<std::string, int> of;
    // The size is read before the insertion, so new strings get 0, 1, 2 and so on; a known string
    // keeps its number because emplace does not overwrite.
    int get(const std::string& s) { return of.emplace(s, (int)of.size()).first->second; }
};

int popcount(const Bits& b) {
    int n = 0;
    for (std::uint64_t w : b) n += __builtin_popcountll(w);
    return n;
}

// Every title and link gets a node; row[t] holds the bits of t's targets.
struct BitGraph {
    int nodes = 0;
    std::size_t words = 0;
    std::vector<Bits> row;
    std::vector<int> titleNode;

    explicit BitGraph(const std::list<Album>& albums) {
        Ids ids;
        std::vector<int> from, to;
        for (const Album& a : albums) {
            from.push_back(ids.get(a.getTitolo()));
            to.push_back(ids.get(a.getCollegamentoA()));
        }
        nodes = (int)ids.of.size();
        words = (nodes + 63) / 64;
        row.assign(nodes, Bits(words, 0));
        // A target of 70 sets bit 6 of word 1, since 70 >> 6 is 1 and 70 & 63 is 6.
        for (std::size_t i = 0; i < from.size(); ++i) row[from[i]][to[i] >> 6] |= 1ULL << (to[i] & 63);
        titleNode = from;
    }

    int flood(int start) const {
        Bits seen(words, 0), front = row[start];
        for (;;) {
            Bits next(words, 0);
            bool any = false;
            for (std::size_t w = 0; w < words; ++w) {
                // Dropping nodes already seen leaves only new ones to expand, which ends the loop
                // on cycles.
                front[w] &= ~seen[w];
                seen[w] |= front[w];
                any |= front[w] != 0;
            }
            if (!any) break;
            for (std::size_t w = 0; w < words; ++w)
                for (std::uint64_t m = front[w]; m; m &= m - 1) {
                    const Bits& r = row[w * 64 + __builtin_ctzll(m)];
                    for (std::size_t k = 0; k < words; ++k) next[k] |= r[k];
                }
            front.swap(next);
        }
        return popcount(seen);
    }
};

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    Ids ids;
    std::vector<int> cnt, sum;
    for (const Album& a : content) {
        int id = ids.get(a.getAutore());
        if (id == (int)cnt.size()) {
            cnt.push_back(0);
            sum.push_back(0);
        }
        cnt[id]++;
        sum[id] += a.getPrezzo();
    }
    // ids follow first appearance, so the lowest id wins a tie
    int top = 0;
    for (int id = 1; id < (int)cnt.size(); ++id)
        if (cnt[id] > cnt[top]) top = id;
    return sum[top];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    int lo = content.front().getPrezzo(), hi = lo;
    for (const Album& a : content) {
        if (a.getPrezzo() < lo) lo = a.getPrezzo();
        if (a.getPrezzo() > hi) hi = a.getPrezzo();
    }
    // counting sort over the price range
    std::vector<int> bucket((std::size_t)hi - lo + 1, 0);
    for (const Album& a : content) bucket[a.getPrezzo() - lo]++;
    int want = (int)(content.size() >> 1);
    // Prices 3, 5, 5, 9 start with want = 2: bucket 0 lowers it to 1, bucket 1 is empty, and
    // bucket 2 holds two, so 3 + 2 = 5 is returned. The counts add up to more than want, so the
    // loop needs no bound.
    for (std::size_t b = 0;; ++b) {
        if (want < bucket[b]) return lo + (int)b;
        want -= bucket[b];
    }
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    BitGraph g(content);
    std::vector<int> done(g.nodes, -1);
    int best = -1;
    for (int t : g.titleNode) {
        // Albums with the same title share a node, so its flood runs once.
        if (done[t] < 0) done[t] = g.flood(t);
        if (done[t] > best) best = done[t];
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    BitGraph g(content);
    return g.flood(g.titleNode[0]);
}
