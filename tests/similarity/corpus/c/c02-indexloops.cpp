/*
 * Evaluates the album list through vectors of pointers, without copying albums: the total price of
 * the author with the most albums, the middle price, and the number of titles reachable by links.
 * The link queries look up albums by title with a linear scan and keep a stack of albums still to
 * expand. The pointers refer to elements of content, so they are good only while those elements
 * exist; here they last for one query. An empty list gives -1.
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
    result.reserve(albums.size());
    for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it)
        result.push_back(&*it);
    return result;
}

/* All the albums that carry the given title. */
static AlbumPtrs withTitle(const AlbumPtrs& all, const std::string& title)
{
    AlbumPtrs result;
    for (AlbumPtrs::const_iterator p = all.begin(); p != all.end(); ++p)
        if ((*p)->getTitolo() == title)
            result.push_back(*p);
    return result;
}

/* Depth first over albums: an album is expanded by taking its link and
   pushing every album named by it, unless that title was seen already. */
static int reachFrom(const AlbumPtrs& all, const std::string& start)
{
    std::set<std::string> seen;
    // The start title is not put in seen; only its albums are stacked. It is counted if a link
    // comes back to it.
    AlbumPtrs pending = withTitle(all, start);
    while (!pending.empty()) {
        const Album* current = pending.back();
        pending.pop_back();
        std::string target = current->getCollegamentoA();
        // insert reports true only for a new title, so a title's albums are stacked at most once
        // from here and loops end. With A to B and B to A, a walk from A adds B, then A, finds B
        // already seen, and returns 2.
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
    for (AlbumPtrs::const_iterator p = all.begin(); p != all.end(); ++p) {
        bool seenBefore = false;
        // Stops at p, so an author is handled only at its first album in the list.
        for (AlbumPtrs::const_iterator q = all.begin(); q != p && !seenBefore; ++q)
            seenBefore = (*q)->getAutore() == (*p)->getAutore();
        if (seenBefore)
            continue;
        int count = 0;
        // Counting can begin at p because no earlier album has this author.
        for (AlbumPtrs::const_iterator q = p; q != all.end(); ++q)
            if ((*q)->getAutore() == (*p)->getAutore())
                ++count;
        // The strict comparison leaves a tie with the author met first. The first album counts at
        // least 1, which beats 0, so leader is set before the sum below uses it.
        if (count > leaderCount) {
            leaderCount = count;
            leader = *p;
        }
    }

    int sum = 0;
    for (AlbumPtrs::const_iterator p = all.begin(); p != all.end(); ++p)
        if ((*p)->getAutore() == leader->getAutore())
            sum += (*p)->getPrezzo();
    return sum;
}

int ArchivioMusicale::metodo2()
{
    AlbumPtrs all = pointersTo(content);
    if (all.empty())
        return -1;
    // Only the pointers are reordered; content keeps its order.
    std::sort(all.begin(), all.end(),
              [](const Album* a, const Album* b) { return a->getPrezzo() < b->getPrezzo(); });
    // With prices 4, 8, 15, 20 the index is 2, so the upper middle, 15, is returned.
    return all[all.size() / 2]->getPrezzo();
}

int ArchivioMusicale::metodo3()
{
    AlbumPtrs all = pointersTo(content);
    if (all.empty())
        return -1;
    int best = 0;
    for (AlbumPtrs::const_iterator p = all.begin(); p != all.end(); ++p)
        best = std::max(best, reachFrom(all, (*p)->getTitolo()));
    return best;
}

int ArchivioMusicale::metodo4()
{
    AlbumPtrs all = pointersTo(content);
    if (all.empty())
        return -1;
    // pointersTo keeps list order, so front is the first album of the archive.
    return reachFrom(all, all.front()->getTitolo());
}
