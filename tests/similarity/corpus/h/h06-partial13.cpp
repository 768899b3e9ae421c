/*
 * Derives the author, price and link figures of the album list, each -1 when it is empty. The
 * author query recurses over the list to find the front-runner, then sums that name's prices. The
 * price query walks a histogram instead of sorting. For links, metodo3 recurses through dive and
 * follow with one shared set per starting title, while metodo4 runs a breadth-first search from
 * the first title.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

using AlbumIt = std::list<Album>::const_iterator;

// How many albums from `from` on belong to `name`.
static int albumsOf(AlbumIt from, AlbumIt to, const std::string &name)
{
    // The comparison yields a bool that adds as 0 or 1.
    return from == to ? 0 : (from->getAutore() == name) + albumsOf(std::next(from), to, name);
}

static int pricesOf(AlbumIt from, AlbumIt to, const std::string &name)
{
    return from == to ? 0 : (from->getAutore() == name ? from->getPrezzo() : 0) + pricesOf(std::next(from), to, name);
}

// The front-runner so far travels along; an album's author takes over only
// with a strictly larger count.
static std::string frontRunner(AlbumIt at, AlbumIt to, AlbumIt head, std::string sofar, int count)
{
    if (at == to)
        return sofar;
    // Counted from head, so albums before the current one are included. A repeated author
    // therefore gets the same count again and cannot overtake itself.
    const int mine = albumsOf(head, to, at->getAutore());
    return mine > count ? frontRunner(std::next(at), to, head, at->getAutore(), mine)
                        : frontRunner(std::next(at), to, head, sofar, count);
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    const std::string name = frontRunner(content.begin(), content.end(), content.begin(), std::string(), 0);
    return pricesOf(content.begin(), content.end(), name);
}

// Counting: how many albums per price, then walk the prices upward.
int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::map<int, int> histogram;
    for (const Album &al : content)
        ++histogram[al.getPrezzo()];
    // left is how many sorted prices still lie before the wanted one. For 10, 10, 20, 30 it starts
    // at 2; the bar for 10 uses up 2, leaving 0, and 0 < 1 returns 20.
    int left = static_cast<int>(content.size()) / 2;
    for (const auto &bar : histogram) {
        if (left < bar.second)
            return bar.first;
        left -= bar.second;
    }
    return histogram.rbegin()->first;
}

// Declared ahead because follow and dive call each other.
static void dive(const std::list<Album> &all, const std::string &title, std::set<std::string> &got);

// Every album from `at` on with the wanted title sends us down its link.
static void follow(const std::list<Album> &all, AlbumIt at, const std::string &title, std::set<std::string> &got)
{
    if (at == all.end())
        return;
    // The target is inserted before diving, so a cycle that comes back to it stops here. The title
    // test comes first, which keeps links of other titles out of the set.
    if (at->getTitolo() == title && got.insert(at->getCollegamentoA()).second)
        dive(all, at->getCollegamentoA(), got);
    // The scan resumes after the dive, so further albums with the same title are followed too.
    follow(all, std::next(at), title, got);
}

static void dive(const std::list<Album> &all, const std::string &title, std::set<std::string> &got)
{
    follow(all, all.begin(), title, got);
}

static int bestOf(const std::list<Album> &all, AlbumIt at)
{
    if (at == all.end())
        return -1;
    // A fresh set for each starting album keeps the counts independent.
    std::set<std::string> got;
    dive(all, at->getTitolo(), got);
    return std::max(static_cast<int>(got.size()), bestOf(all, std::next(at)));
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    return bestOf(content, content.begin());
}

// Breadth-first with a vector as the queue and a head index.
int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    std::vector<std::string> queue{content.front().getTitolo()};
    std::vector<std::string> seen;
    // The size is read again on each round because the loop body appends to the queue.
    for (std::size_t head = 0; head < queue.size(); ++head) {
        // A copy is needed: push_back below may reallocate the queue and leave a reference
        // dangling.
        const std::string current = queue[head];
        for (const Album &al : content) {
            const std::string link = al.getCollegamentoA();
            if (al.getTitolo() == current && std::find(seen.begin(), seen.end(), link) == seen.end()) {
                seen.push_back(link);
                queue.push_back(link);
            }
        }
    }
    // The first title is in the queue but enters seen only if a link points to it, so it is not
    // counted by default.
    return static_cast<int>(seen.size());
}
