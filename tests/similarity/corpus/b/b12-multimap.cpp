/*
 * Answers four queries over the album list, returning -1 when it is empty. Two multimaps do most
 * of the work: author to prices gives the leading author's count and total, and title to links
 * lets a breadth-first walk find the distinct titles reachable from a start. The middle price is
 * read from a copy of the list sorted by price.
 */
#include "ArchivioMusicale.h"

#include <iterator>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <utility>

static std::multimap<std::string, std::string> linkTable(const std::list<Album>& albums)
{
    // Duplicate titles keep one entry per album, so a walk through a title follows the links of
    // all albums bearing it.
    std::multimap<std::string, std::string> links;
    for (std::list<Album>::const_iterator a = albums.begin(); a != albums.end(); ++a)
        links.insert(std::make_pair(a->getTitolo(), a->getCollegamentoA()));
    return links;
}

// breadth-first over the table: equal_range gives every link out of a title
static int visit(const std::multimap<std::string, std::string>& links, const std::string& from)
{
    typedef std::multimap<std::string, std::string>::const_iterator Iter;
    std::set<std::string> found;
    std::queue<std::string> frontier;
    frontier.push(from);
    while (!frontier.empty()) {
        // A copy, because pop destroys the front element while the name is still needed for the
        // lookup.
        std::string here = frontier.front();
        frontier.pop();
        std::pair<Iter, Iter> out = links.equal_range(here);
        // insert reports whether the title is new. With A to B and B to A, a walk from A finds B,
        // then A, then nothing new, and returns 2.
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
    std::multimap<std::string, int> byAuthor;
    for (std::list<Album>::const_iterator a = content.begin(); a != content.end(); ++a)
        byAuthor.insert(std::make_pair(a->getAutore(), a->getPrezzo()));

    std::string chosen;
    std::size_t most = 0;
    for (std::list<Album>::const_iterator a = content.begin(); a != content.end(); ++a) {
        std::size_t n = byAuthor.count(a->getAutore());
        // An equal count does not replace the leader, so the author whose album comes first in the
        // list wins a tie.
        if (n > most) {
            most = n;
            chosen = a->getAutore();
        }
    }

    int sum = 0;
    typedef std::multimap<std::string, int>::const_iterator PriceIter;
    // content is not empty, so chosen was set by the first album at the latest and the range holds
    // at least one price.
    std::pair<PriceIter, PriceIter> mine = byAuthor.equal_range(chosen);
    for (PriceIter p = mine.first; p != mine.second; ++p)
        sum += p->second;
    return sum;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::list<Album> sorted = content;
    // std::list needs its own sort, since std::sort requires random access iterators.
    sorted.sort([](const Album& x, const Album& y) { return x.getPrezzo() < y.getPrezzo(); });
    // Three albums give index 1, the true middle; four give index 2, the upper middle.
    return std::next(sorted.begin(), sorted.size() / 2)->getPrezzo();
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    std::multimap<std::string, std::string> links = linkTable(content);
    int best = -1;
    // one walk per distinct title: upper_bound jumps over the other links of the same title
    for (std::multimap<std::string, std::string>::const_iterator t = links.begin(); t != links.end();
         t = links.upper_bound(t->first)) {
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
    // The temporary table lasts until visit has returned.
    return visit(linkTable(content), content.front().getTitolo());
}
