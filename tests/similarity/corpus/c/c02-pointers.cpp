/*
 * Calculates author, price and link figures from pointers to the albums in content. The two link
 * queries share a depth-first walk that finds albums by title and counts the different link
 * targets it meets; the others compare authors pairwise or sort by price. Pointer vectors live for
 * one query and the list is left as it was, so queries do not affect one another. With no albums
 * the result is -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

typedef std::vector<const Album*> AlbumPtrs;

/* Pointers to the albums in list order; the list itself is never touched. */
static AlbumPtrs pointersTo(const std::list<Album>& albums)
{
    AlbumPtrs result;
    // The final size is known, so reserving avoids reallocation while the pointers are added.
    result.reserve(albums.size());
    for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it)
        result.push_back(&*it);
    return result;
}

/* All the albums that carry the given title. */
static AlbumPtrs withTitle(const AlbumPtrs& all, const std::string& title)
{
    AlbumPtrs result;
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i]->getTitolo() == title)
            result.push_back(all[i]);
    return result;
}

/* Depth first over albums: an album is expanded by taking its link and
   pushing every album named by it, unless that title was seen already. */
static int reachFrom(const AlbumPtrs& all, const std::string& start)
{
    std::set<std::string> seen;
    // If several albums share the start title, all of them are starting points. If none does, the
    // result is 0.
    AlbumPtrs pending = withTitle(all, start);
    while (!pending.empty()) {
        const Album* current = pending.back();
        // pop_back removes only the pointer; the album that current points to still belongs to the
        // list.
        pending.pop_back();
        std::string target = current->getCollegamentoA();
        // The number of different targets is finite and a repeated one adds nothing to pending, so
        // the loop ends even when links form a cycle. For A to B, B to C and C to B, a walk from A
        // collects B and C and returns 2.
        if (seen.insert(target).second) {
            AlbumPtrs next = withTitle(all, target);
            pending.insert(pending.end(), next.begin(), next.end());
        }
    }
    return (int)seen.size();
}

int ArchivioMusicale::metodo1()
{
    AlbumPtrs all = pointersTo(content);
    if (all.empty())
        return -1;

    const Album* leader = NULL;
    int leaderCount = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        bool seenBefore = false;
        for (size_t j = 0; j < i && !seenBefore; ++j)
            seenBefore = all[j]->getAutore() == all[i]->getAutore();
        // The author was already counted in full at its first album.
        if (seenBefore)
            continue;
        int count = 0;
        for (size_t j = i; j < all.size(); ++j)
            if (all[j]->getAutore() == all[i]->getAutore())
                ++count;
        // Needs a strictly higher count, so the author who appears first wins a tie. Authors X, Y,
        // Y, X have 2 each and leader stays at X.
        if (count > leaderCount) {
            leaderCount = count;
            leader = all[i];
        }
    }

    int sum = 0;
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i]->getAutore() == leader->getAutore())
            sum += all[i]->getPrezzo();
    return sum;
}

int ArchivioMusicale::metodo2()
{
    AlbumPtrs all = pointersTo(content);
    if (all.empty())
        return -1;
    std::sort(all.begin(), all.end(),
              [](const Album* a, const Album* b) { return a->getPrezzo() < b->getPrezzo(); });
    // Albums with equal prices may land in either order, but the price found at this index is the
    // same. Prices 5, 5, 9, 12 give index 2, so 9.
    return all[all.size() / 2]->getPrezzo();
}

int ArchivioMusicale::metodo3()
{
    AlbumPtrs all = pointersTo(content);
    if (all.empty())
        return -1;
    // Starting from 0 is enough: an album's own link is collected in its walk, so reachFrom
    // returns at least 1 here.
    int best = 0;
    for (size_t i = 0; i < all.size(); ++i)
        best = std::max(best, reachFrom(all, all[i]->getTitolo()));
    return best;
}

int ArchivioMusicale::metodo4()
{
    AlbumPtrs all = pointersTo(content);
    if (all.empty())
        return -1;
    return reachFrom(all, all.front()->getTitolo());
}
