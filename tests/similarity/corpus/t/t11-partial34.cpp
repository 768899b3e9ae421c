/*
 * Answers the four queries on content, with -1 for an empty list. The author query keeps one
 * running tally per author, and the price query sorts whole albums and reads the middle one. The
 * link queries use stableSize, which calls oneRound on a growing set until a round adds nothing;
 * one starts from each distinct title and the other from the first.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {
struct AuthorTally {
    std::string author;
    int albums;
    int total;
};
} // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    std::vector<AuthorTally> ledger; // in order of each author's first album
    for (const Album& a : content) {
        auto at = std::find_if(ledger.begin(), ledger.end(),
                               [&](const AuthorTally& t) { return t.author == a.getAutore(); });
        if (at == ledger.end())
            ledger.push_back({a.getAutore(), 1, a.getPrezzo()});
        else {
            at->albums += 1;
            at->total += a.getPrezzo();
        }
    }
    // The ledger no longer grows, so pointers into it stay valid. The strict comparison keeps the
    // author whose first album is earliest when counts are equal.
    const AuthorTally* lead = &ledger[0];
    for (const AuthorTally& t : ledger)
        if (t.albums > lead->albums)
            lead = &t;
    return lead->total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    std::vector<Album> byPrice(content.begin(), content.end());
    std::sort(byPrice.begin(), byPrice.end(), [](const Album& x, const Album& y) {
        // std::tie needs variables to refer to, so the getter results are stored first. The second
        // key only orders albums of equal price and cannot change the price returned.
        const int px = x.getPrezzo(), py = y.getPrezzo();
        const int kx = x.getTipo(), ky = y.getTipo();
        return std::tie(px, kx) < std::tie(py, ky);
    });
    return byPrice[byPrice.size() / 2].getPrezzo();
}

// One round over the whole list; returns how many titles it added.
static int oneRound(const std::list<Album>& items, const std::string& seed,
                    std::set<std::string>& got)
{
    int gained = 0;
    for (const Album& it : items)
    {
        const std::string t = it.getTitolo();
        // got is updated during the round, so a link added by one album can already qualify a
        // later album in the same round.
        if (t == seed || got.count(t) != 0)
            if (got.insert(it.getCollegamentoA()).second) gained++;
    }
    return gained;
}

// repeat rounds until one brings nothing
static int stableSize(const std::list<Album>& items, const std::string& seed)
{
    std::set<std::string> got;
    // Each round that continues the loop adds at least one link from a finite list, so it ends
    // even on cycles.
    while (oneRound(items, seed, got) > 0) {}
    return static_cast<int>(got.size());
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    std::set<std::string> seeds;
    int top = -1;
    for (const Album& it : content)
    {
        // insert reports false for a title already tried, which skips a repeated computation with
        // the same result.
        if (seeds.insert(it.getTitolo()).second)
        {
            const int s = stableSize(content, it.getTitolo());
            if (s > top) top = s;
        }
    }
    return top;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    return stableSize(content, content.front().getTitolo());
}
