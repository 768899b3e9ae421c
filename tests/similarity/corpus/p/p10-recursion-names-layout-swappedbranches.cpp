#include "ArchivioMusicale.h"
#include <algorithm>
#include <string>
#include <vector>

static bool byName(const Album& x, const Album& y) { return x.getTitolo() < y.getTitolo(); }
static bool byArtist(const Album& x, const Album& y) { return x.getAutore() < y.getAutore(); }
static bool cheaper(const Album& x, const Album& y)
{
    if (x.getPrezzo() == y.getPrezzo())
        return x.getTipo() < y.getTipo();
    return x.getPrezzo() < y.getPrezzo();
}

// a dummy album, only its title or author matters for the search
static Album key(const std::string& name, const std::string& artist) { return Album(name, artist, 0, CD, ""); }

// marked is kept in order so that lower_bound finds the place
static void follow(const std::vector<Album>& sorted, const std::string& name, std::vector<std::string>& marked)
{
    auto span = std::equal_range(sorted.begin(), sorted.end(), key(name, ""), byName);
    for (auto p = span.first; p != span.second; ++p)
    {
        std::string dest = p->getCollegamentoA();
        auto slot = std::lower_bound(marked.begin(), marked.end(), dest);
        if (slot != marked.end() && *slot == dest)
            continue;
        marked.insert(slot, dest);
        follow(sorted, dest, marked);
    }
}

static int reached(const std::vector<Album>& sorted, const std::string& name)
{
    std::vector<std::string> marked;
    follow(sorted, name, marked);
    return static_cast<int>(marked.size());
}

static std::vector<Album> titleOrder(const std::list<Album>& src)
{
    std::vector<Album> v(src.begin(), src.end());
    std::sort(v.begin(), v.end(), byName);
    return v;
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;

    std::vector<Album> grouped(content.begin(), content.end());
    std::sort(grouped.begin(), grouped.end(), byArtist);

    std::string lead;
    long leadN = 0;
    for (const Album& a : content)
    {
        auto span = std::equal_range(grouped.begin(), grouped.end(), key("", a.getAutore()), byArtist);
        long n = span.second - span.first;
        if (n <= leadN)
            continue;
        leadN = n;
        lead = a.getAutore();
    }

    auto span = std::equal_range(grouped.begin(), grouped.end(), key("", lead), byArtist);
    int money = 0;
    for (auto p = span.first; p != span.second; ++p)
        money += p->getPrezzo();
    return money;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;

    std::vector<Album> ordered(content.begin(), content.end());
    std::sort(ordered.begin(), ordered.end(), cheaper);
    return ordered[ordered.size() / 2].getPrezzo();
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;

    std::vector<Album> sorted = titleOrder(content);
    int most = -1;
    // a run of equal names gives one walk
    for (auto p = sorted.begin(); p != sorted.end(); p = std::upper_bound(p, sorted.end(), *p, byName))
        most = std::max(most, reached(sorted, p->getTitolo()));
    return most;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    return reached(titleOrder(content), content.front().getTitolo());
}
