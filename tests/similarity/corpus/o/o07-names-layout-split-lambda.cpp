/*
 * Numbers strings in order of first appearance and keeps per-number arrays and bit masks instead
 * of comparing text. LinkMasks builds one mask of link targets per node; closureSize then
 * alternates absorb, which strips a wave down to its new nodes, with successors, which merges the
 * targets of those nodes into the next wave. metodo3 takes the largest closure over the album
 * titles and metodo4 the closure of the first one. The author total and the middle price use
 * simple tallies, and an empty archive gives -1.
 */
#include "ArchivioMusicale.h"
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
typedef std::vector<std::uint64_t> Mask;

struct Numbering
{
    std::unordered_map<std::string, int> idx;
    int operator()(const std::string& key) { return idx.emplace(key, (int)idx.size()).first->second; }
};

// one node per title or link; adj[t] has a bit for each target of t
struct LinkMasks
{
    int count = 0;
    std::size_t width = 0;
    std::vector<Mask> adj;
    std::vector<int> srcOf;

    explicit LinkMasks(const std::list<Album>& all)
    {
        Numbering number;
        std::vector<int> dst;
        for (const Album& al : all)
        {
            srcOf.push_back(number(al.getTitolo()));
            dst.push_back(number(al.getCollegamentoA()));
        }
        count = (int)number.idx.size();
        // Rounds up to whole words: 64 nodes fit in one, 65 need two.
        width = (count + 63) / 64;
        adj.assign(count, Mask(width, 0));
        for (std::size_t i = 0; i < srcOf.size(); ++i)
            adj[srcOf[i]][dst[i] >> 6] |= 1ULL << (dst[i] & 63);
    }

    // keeps the new part of `wave`, adds it to `done`; true if anything was new
    bool absorb(Mask& wave, Mask& done) const
    {
        bool fresh = false;
        for (std::size_t w = 0; w < width; ++w)
        {
            wave[w] &= ~done[w];
            done[w] |= wave[w];
            fresh |= wave[w] != 0;
        }
        return fresh;
    }

    Mask successors(const Mask& wave) const
    {
        Mask out(width, 0);
        for (std::size_t w = 0; w < width; ++w)
            for (std::uint64_t bits = wave[w]; bits; bits &= bits - 1)
            {
                // The lowest set bit names the node: bit 5 of word 1 is node 69, and its whole
                // target mask is merged at once.
                const Mask& r = adj[w * 64 + __builtin_ctzll(bits)];
                for (std::size_t k = 0; k < width; ++k) out[k] |= r[k];
            }
        return out;
    }

    int closureSize(int from) const
    {
        // wave starts with the targets of from, not with from itself, so from counts only if a
        // link leads back to it.
        Mask done(width, 0), wave = adj[from];
        while (absorb(wave, done)) wave = successors(wave);
        auto ones = [](const Mask& m) {
            int n = 0;
            for (std::uint64_t word : m) n += __builtin_popcountll(word);
            return n;
        };
        return ones(done);
    }
};
}

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    Numbering number;
    std::vector<int> perId, spend;
    for (const Album& al : content)
    {
        int k = number(al.getAutore());
        // Numbers have no gaps, so one equal to the size means a new author, and one push on each
        // vector keeps both in step.
        if (k == (int)perId.size()) { perId.push_back(0); spend.push_back(0); }
        perId[k]++;
        spend[k] += al.getPrezzo();
    }
    // numbers are given in order of appearance: the smaller wins a tie
    int winnerId = 0;
    for (int k = 1; k < (int)perId.size(); ++k)
        if (perId[k] > perId[winnerId]) winnerId = k;
    return spend[winnerId];
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    int low = content.front().getPrezzo(), high = low;
    for (const Album& al : content)
    {
        if (al.getPrezzo() < low) low = al.getPrezzo();
        if (al.getPrezzo() > high) high = al.getPrezzo();
    }
    std::vector<int> slots((std::size_t)high - low + 1, 0);
    for (const Album& al : content) slots[al.getPrezzo() - low]++;
    int left = (int)(content.size() >> 1);
    for (std::size_t s = 0;; ++s)
    {
        // left is the number of sorted prices still to pass. With prices 2, 2, 7 it starts at 1,
        // and slot 0 holds two, so 2 is returned.
        if (left < slots[s]) return low + (int)s;
        left -= slots[s];
    }
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    LinkMasks lm(content);
    std::vector<int> memo(lm.count, -1);
    int top = -1;
    for (int s : lm.srcOf)
    {
        // -1 marks a node not yet computed; a real size is never negative, so repeated titles
        // reuse the stored value.
        if (memo[s] < 0) memo[s] = lm.closureSize(s);
        if (memo[s] > top) top = memo[s];
    }
    return top;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    LinkMasks lm(content);
    return lm.closureSize(lm.srcOf[0]);
}
