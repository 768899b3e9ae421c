/*
 * Derives four integers from the album list, with -1 standing for an empty one. The link queries
 * run through reachableSet, which calls extendOnce until a pass leaves the set size unchanged; the
 * author query counts through albumsOf. Nothing here modifies the list, and results are rebuilt
 * from it on every call.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <iterator>
#include <numeric>
#include <set>
#include <string>
#include <vector>

using Titles = std::set<std::string>;

// One pass over the albums: every album whose title is the source or already
// reached adds its target.
static void extendOnce(const std::list<Album>& list, const std::string& source, Titles& got)
{
    std::for_each(list.begin(), list.end(), [&](const Album& al) {
        const std::string t = al.getTitolo();
        // The source is compared but not inserted, so it is in the result only if some link names
        // it. A set ignores repeated targets, which keeps the size check meaningful.
        if (t == source || got.count(t)) got.insert(al.getCollegamentoA());
    });
}

// Repeats the pass until it stops adding titles.
static Titles reachableSet(const std::list<Album>& list, const std::string& source)
{
    Titles got;
    for (;;) {
        const auto sizeBefore = got.size();
        extendOnce(list, source, got);
        // The loop must end because got can hold no more than the distinct link targets in the
        // list.
        if (got.size() == sizeBefore) return got;
    }
}

static long albumsOf(const std::list<Album>& list, const std::string& who)
{
    return std::count_if(list.begin(), list.end(), [&](const Album& al) { return al.getAutore() == who; });
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    return static_cast<int>(reachableSet(content, content.front().getTitolo()).size());
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    std::vector<int> counts;
    // Albums that share a title produce the same count again, which leaves the maximum unaffected.
    std::transform(content.begin(), content.end(), std::back_inserter(counts),
                   [this](const Album& al) { return static_cast<int>(reachableSet(content, al.getTitolo()).size()); });
    return *std::max_element(counts.begin(), counts.end());
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::list<Album> copy(content);
    copy.sort([](const Album& l, const Album& r) {
        if (l.getPrezzo() != r.getPrezzo()) return l.getPrezzo() < r.getPrezzo();
        return l.getTipo() < r.getTipo();
    });
    // The list has no random access, hence the walk: for three prices 5, 7, 9 it moves one step
    // and returns 7.
    return std::next(copy.begin(), copy.size() / 2)->getPrezzo();
}

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    // the first of equal maxima is kept, i.e. the earliest album of the top author
    const auto top = std::max_element(content.begin(), content.end(), [this](const Album& l, const Album& r) {
                         return albumsOf(content, l.getAutore()) < albumsOf(content, r.getAutore());
                     })->getAutore();
    return std::accumulate(content.begin(), content.end(), 0, [&](int acc, const Album& al) {
        return al.getAutore() == top ? acc + al.getPrezzo() : acc;
    });
}
