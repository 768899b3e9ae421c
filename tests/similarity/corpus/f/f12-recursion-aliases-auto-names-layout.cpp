/*
 * Answers the archive queries with sorted vectors in place of maps and sets. Links are copied into
 * title order once per query, then a recursive walk finds each title's links by binary search and
 * collects what it reaches in a second sorted vector. The searches are right only while both
 * vectors stay sorted. Each query returns -1 for an empty archive.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace
{
// n and cost grow together, one album at a time, so the winner's total is ready without a second
// pass over the albums.
struct ArtistCount
{
    std::string who;
    int n;
    int cost;
};

using Link = std::pair<std::string, std::string>; // title -> link
using Links = std::vector<Link>;
using Names = std::vector<std::string>;

Links orderedLinks(const std::list<Album> &albums)
{
    Links out;
    out.reserve(albums.size());
    for (auto p = albums.begin(); p != albums.end(); ++p)
        out.push_back(Link(p->getTitolo(), p->getCollegamentoA()));
    std::sort(out.begin(), out.end());
    return out;
}

bool titleBefore(const Link &l, const std::string &t)
{
    return l.first < t;
}

// depth first; the links of a title come from a binary search in the ordered links
void descend(const Links &links, const std::string &from, Names &seen)
{
    for (auto p = std::lower_bound(links.begin(), links.end(), from, titleBefore);
         p != links.end() && p->first == from; ++p)
    {
        auto at = std::lower_bound(seen.begin(), seen.end(), p->second);
        if (at == seen.end() || *at != p->second)
        {
            // Inserted before descending, so a cycle meets a title already seen. at is not used
            // after this point, since the insertion and the deeper calls can invalidate it.
            seen.insert(at, p->second);
            descend(links, p->second, seen);
        }
    }
}

int countFrom(const Links &links, const std::string &from)
{
    Names seen; // kept sorted
    // For links A-B, A-C and B-A, starting at A adds B, then A, then C: the result is 3.
    descend(links, from, seen);
    return (int)seen.size();
}

// getTipo() only orders albums of equal price, so it cannot change the price metodo2 returns.
bool cheaperFirst(const Album &x, const Album &y)
{
    return x.getPrezzo() < y.getPrezzo() || (x.getPrezzo() == y.getPrezzo() && x.getTipo() < y.getTipo());
}
} // namespace

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    std::vector<ArtistCount> counts; // in order of first album
    for (auto p = content.begin(); p != content.end(); ++p)
    {
        auto who = p->getAutore();
        auto c = counts.begin();
        while (c != counts.end() && c->who != who)
            ++c;
        if (c == counts.end())
        {
            ArtistCount fresh = {who, 0, 0};
            counts.push_back(fresh);
            c = counts.end() - 1;
        }
        c->n += 1;
        c->cost += p->getPrezzo();
    }
    auto lead = counts.begin();
    for (auto c = counts.begin(); c != counts.end(); ++c)
        if (c->n > lead->n)
            lead = c;
    return lead->cost;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::vector<Album> byPrice(content.begin(), content.end());
    std::stable_sort(byPrice.begin(), byPrice.end(), cheaperFirst);
    return byPrice.at(byPrice.size() / 2).getPrezzo();
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    auto links = orderedLinks(content);
    // A non-empty archive has at least one link, so top ends at 1 or more.
    auto top = -1;
    for (auto l = links.cbegin(); l != links.cend(); ++l)
    {
        if (l != links.cbegin() && l->first == (l - 1)->first)
            continue; // one walk per title
        auto n = countFrom(links, l->first);
        if (n > top)
            top = n;
    }
    return top;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    return countFrom(orderedLinks(content), content.front().getTitolo());
}
