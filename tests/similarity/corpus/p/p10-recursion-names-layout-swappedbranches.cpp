/*
 * Derives author income, middle price and link reach from sorted vectors. Links are followed by
 * recursion: each step finds the block of albums bearing a title, records their unseen targets in
 * a shared ordered vector and descends into each. The number of recorded titles is the result, and
 * an empty album list gives -1.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <string>
#include <vector>

static bool byName(const Album& x, const Album& y) { return x.getTitolo() < y.getTitolo(); }
static bool byArtist(const Album& x, const Album& y) { return x.getAutore() < y.getAutore(); }
// Price decides first and type only breaks ties, which leaves the sequence of prices unaffected.
static bool cheaper(const Album& x, const Album& y)
{
    if (x.getPrezzo() == y.getPrezzo())
        return x.getTipo() < y.getTipo();
    return x.getPrezzo() < y.getPrezzo();
}

// a dummy album, only its title or author matters for the search
static Album key(const std::string& name, const std::string& band) { return Album(name, band, 0, CD, ""); }

// noted is kept in order so that lower_bound finds the place
static void follow(const std::vector<Album>& sorted, const std::string& name, std::vector<std::string>& noted)
{
    // Empty when no album bears this title; the title itself has then still been counted by the
    // caller as a target.
    auto span = std::equal_range(sorted.begin(), sorted.end(), key(name, ""), byName);
    for (auto p = span.first; p != span.second; ++p)
    {
        std::string arrival = p->getCollegamentoA();
        auto slot = std::lower_bound(noted.begin(), noted.end(), arrival);
        if (slot != noted.end() && *slot == arrival)
            continue;
        // Must precede the recursive call: for links A to B and B to A, the walk from A notes B,
        // then A, then finds B noted and returns with 2.
        noted.insert(slot, arrival);
        follow(sorted, arrival, noted);
    }
}

static int walkTotal(const std::vector<Album>& sorted, const std::string& name)
{
    // Starts empty and without `name`, so the start counts only when a link reaches it.
    std::vector<std::string> noted;
    follow(sorted, name, noted);
    return static_cast<int>(noted.size());
}

static std::vector<Album> titleOrder(const std::list<Album>& src)
{
    // Copies the albums, so the caller's list keeps its order.
    std::vector<Album> v(src.begin(), src.end());
    std::sort(v.begin(), v.end(), byName);
    return v;
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;

    std::vector<Album> sortedByBand(content.begin(), content.end());
    std::sort(sortedByBand.begin(), sortedByBand.end(), byArtist);

    std::string lead;
    long leadN = 0;
    for (const Album& a : content)
    {
        auto span = std::equal_range(sortedByBand.begin(), sortedByBand.end(), key("", a.getAutore()), byArtist);
        long n = span.second - span.first;
        // Skipping equal counts keeps the author who appears first in the list.
        if (n <= leadN)
            continue;
        leadN = n;
        lead = a.getAutore();
    }

    // `lead` was taken from the list, so its block is found here with exactly leadN albums.
    auto span = std::equal_range(sortedByBand.begin(), sortedByBand.end(), key("", lead), byArtist);
    int earned = 0;
    for (auto p = span.first; p != span.second; ++p)
        earned += p->getPrezzo();
    return earned;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;

    std::vector<Album> ordered(content.begin(), content.end());
    std::sort(ordered.begin(), ordered.end(), cheaper);
    // For an even number of albums this is the upper middle: index 3 of 6.
    return ordered[ordered.size() / 2].getPrezzo();
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;

    std::vector<Album> sorted = titleOrder(content);
    // Any walk gives at least 1, since the start title has an album with a link, so -1 does not
    // survive the loop.
    int most = -1;
    // a run of equal names gives one walk
    for (auto p = sorted.begin(); p != sorted.end(); p = std::upper_bound(p, sorted.end(), *p, byName))
        most = std::max(most, walkTotal(sorted, p->getTitolo()));
    return most;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    // The start is the first album in list order, not in title order.
    return walkTotal(titleOrder(content), content.front().getTitolo());
}
