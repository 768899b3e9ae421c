/*
 * Answers four queries over the album list through sorted lookup tables, returning -1 when it is
 * empty. A multimap from author to price supplies both the album count and the total, and one from
 * title to link feeds a breadth-first walk used by the two link queries. The middle price comes
 * from a sorted copy of the list.
 */
#include "ArchivioMusicale.h"

#include <iterator>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <utility>

typedef std::list<Album> Albums;
typedef Albums::const_iterator AlbumIt;
typedef std::multimap<std::string, std::string> LinkTable;
typedef LinkTable::const_iterator Iter;
typedef std::multimap<std::string, int> PriceTable;
typedef PriceTable::const_iterator PriceIter;
typedef std::set<std::string> TitleSet;

static LinkTable linkTable(const Albums& albums)
{
    LinkTable links;
    for (AlbumIt a = albums.begin(); a != albums.end(); ++a)
        links.insert(std::make_pair(a->getTitolo(), a->getCollegamentoA()));
    return links;
}

// breadth-first over the table: equal_range gives every link out of a title
static int visit(const LinkTable& links, const std::string& from)
{
    // from is left out, so it is counted only when a link leads back to it. Titles enter the
    // frontier only when new to found, which ends cycles.
    TitleSet found;
    std::queue<std::string> frontier;
    frontier.push(from);
    while (!frontier.empty()) {
        std::string here = frontier.front();
        frontier.pop();
        std::pair<Iter, Iter> out = links.equal_range(here);
        for (Iter l = out.first; l != out.second; ++l)
            if (found.insert(l->second).second)
                frontier.push(l->second);
    }
    return (int)found.size();
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    PriceTable byAuthor;
    for (AlbumIt a = content.begin(); a != content.end(); ++a)
        byAuthor.insert(std::make_pair(a->getAutore(), a->getPrezzo()));

    std::string chosen;
    std::size_t most = 0;
    // Runs over the albums rather than the table, so with the strict comparison a tie goes to the
    // author who appears first in the list, not first alphabetically.
    for (AlbumIt a = content.begin(); a != content.end(); ++a) {
        std::size_t n = byAuthor.count(a->getAutore());
        if (n > most) {
            most = n;
            chosen = a->getAutore();
        }
    }

    int sum = 0;
    std::pair<PriceIter, PriceIter> mine = byAuthor.equal_range(chosen);
    for (PriceIter p = mine.first; p != mine.second; ++p)
        sum += p->second;
    return sum;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    // Sorting a copy keeps the order of content, on which the tie-break in metodo1 and the first
    // album in metodo4 depend.
    Albums sorted = content;
    sorted.sort([](const Album& x, const Album& y) { return x.getPrezzo() < y.getPrezzo(); });
    // With four albums this steps to index 2, the upper of the two middle prices.
    return std::next(sorted.begin(), sorted.size() / 2)->getPrezzo();
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    LinkTable links = linkTable(content);
    // Titles that occur only as link targets are not keys, so no walk starts from them.
    int best = -1;
    // one walk per distinct title: upper_bound jumps over the other links of the same title
    for (Iter t = links.begin(); t != links.end(); t = links.upper_bound(t->first)) {
        int r = visit(links, t->first);
        if (r > best)
            best = r;
    }
    return best;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    return visit(linkTable(content), content.front().getTitolo());
}
