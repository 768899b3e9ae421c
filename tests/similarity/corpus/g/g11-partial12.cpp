/*
 * Computes the author total and middle price with simple vectors, and the link reach with a
 * transitive closure held in bit sets. Closure numbers the titles, records direct links, then
 * repeats passes until no set grows. Building it once answers every start title, so one method
 * takes the maximum over all rows and the other reads the row of the first album.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    std::vector<std::string> who;
    for (const Album &r : content)
        who.push_back(r.getAutore());
    std::vector<long> howMany;
    for (const std::string &w : who)
    {
        long n = 0;
        for (const std::string &o : who)
            if (o == w)
                ++n;
        // Entry i counts the author of album i, so howMany and who share positions.
        howMany.push_back(n);
    }
    // the first of the equal maxima wins
    size_t at = 0;
    for (size_t i = 1; i < howMany.size(); ++i)
        if (howMany[i] > howMany[at])
            at = i;
    const std::string pick = who[at];
    int sum = 0;
    for (const Album &r : content)
        sum += r.getAutore() == pick ? r.getPrezzo() : 0;
    return sum;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::vector<int> costs;
    for (const Album &r : content)
        costs.push_back(r.getPrezzo());
    // The iterator is taken after the last push_back, which could otherwise invalidate it.
    std::vector<int>::iterator half = costs.begin() + costs.size() / 2;
    std::partial_sort(costs.begin(), half + 1, costs.end());
    return *half;
}

// Titles as bit positions; reach[i] is a bit set of the titles reachable
// from title i, relaxed until nothing changes.
namespace
{
typedef std::vector<std::uint64_t> Bits;

struct Closure
{
    std::vector<std::string> names;
    std::vector<std::vector<int>> succ;
    std::vector<Bits> reach;

    // Returns the number of a title, adding it if unknown. names and succ grow together here, but
    // reach does not, so a title added after construction would have no row.
    int id(const std::string &t)
    {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == t)
                return (int)i;
        names.push_back(t);
        succ.emplace_back();
        return (int)names.size() - 1;
    }

    explicit Closure(const std::list<Album> &albums)
    {
        for (const Album &a : albums)
        {
            // Both ids are fetched before succ is indexed, because id may enlarge it.
            int from = id(a.getTitolo());
            int to = id(a.getCollegamentoA());
            succ[from].push_back(to);
        }
        // Rounds up to whole 64-bit words: 64 titles need 1 word, 65 need 2.
        const size_t words = (names.size() + 63) / 64;
        reach.assign(names.size(), Bits(words, 0));
        bool changed = true;
        // Bits are only added, so the passes must end. With A to B and B to A, the first pass
        // gives A {B} and B {A, B}; the second gives A both; the third changes nothing.
        while (changed)
        {
            changed = false;
            for (size_t i = 0; i < names.size(); ++i)
                for (int j : succ[i])
                {
                    Bits next = reach[i];
                    // Title 70 is bit 6 of word 1. The successor itself goes in first, then all
                    // that it reaches.
                    next[j / 64] |= std::uint64_t(1) << (j % 64);
                    for (size_t w = 0; w < words; ++w)
                        next[w] |= reach[j][w];
                    if (next != reach[i])
                    {
                        reach[i] = next;
                        changed = true;
                    }
                }
        }
    }

    int popcount(int i) const
    {
        int c = 0;
        for (std::uint64_t w : reach[i])
            c += __builtin_popcountll(w);
        return c;
    }
};
} // namespace

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    Closure c(content);
    int best = 0;
    // Titles that appear only as link targets are included too, but their rows are empty and
    // cannot raise the maximum.
    for (size_t i = 0; i < c.names.size(); ++i)
        best = std::max(best, c.popcount((int)i));
    return best;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    Closure c(content);
    // The constructor has already numbered this title, so id only looks it up.
    return c.popcount(c.id(content.front().getTitolo()));
}
