/*
 * Answers four questions about the album list: the total price of the author with the most albums,
 * the middle price, the largest number of titles reachable by links from one album, and the number
 * reachable from the first album. Each query returns -1 when the list is empty and otherwise works
 * on a copy, so content is left unchanged. The two link queries share walkFrom, which does the
 * counting. The assertions spell out the invariants that the results rest on.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <cassert>
#include <map>
#include <stack>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

std::vector<Album> copyOf(const std::list<Album> &src)
{
    std::vector<Album> dst(src.begin(), src.end());
    assert(dst.size() == src.size());
    return dst;
}

bool present(const std::vector<std::string> &list, const std::string &item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Walks the links with a stack and counts the distinct titles found. The origin is not listed at
// the start, so it counts only when some link leads back to it: A to B and B to A gives 2 from A.
// A link to a title that no album has still counts, but leads no further.
int walkFrom(const std::vector<Album> &recs, const std::string &origin)
{
    std::vector<std::string> listed;
    std::stack<std::string> work;
    work.push(origin);
    while (!work.empty())
    {
        const std::string name = work.top();
        work.pop();
        // The scan goes on after a match because several albums may share a title, and each adds
        // its own link.
        for (std::vector<Album>::const_iterator r = recs.begin(); r != recs.end(); ++r)
        {
            if (r->getTitolo() == name)
            {
                const std::string next = r->getCollegamentoA();
                // Pushing only unlisted titles is what ends the walk when links form a cycle.
                if (present(listed, next))
                {
                    // already counted
                }
                else
                {
                    listed.push_back(next);
                    work.push(next);
                }
            }
        }
        // no title is listed twice, and every one comes from some album
        assert(listed.size() <= recs.size());
    }
    return static_cast<int>(listed.size());
}

} // namespace

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    try
    {
        const std::vector<Album> recs = copyOf(content);
        std::map<std::string, int> albumsPer;
        for (std::size_t i = 0; i < recs.size(); ++i)
            albumsPer[recs.at(i).getAutore()] += 1;
        assert(!albumsPer.empty());

        std::string top = recs.at(0).getAutore();
        for (std::size_t i = 0; i < recs.size(); ++i)
        {
            // A strictly higher count is needed to replace top, so on a tie the author met first
            // in the list stays.
            if (!(albumsPer.at(recs.at(i).getAutore()) <= albumsPer.at(top)))
                top = recs.at(i).getAutore();
        }
        int sumPrices = 0;
        int found = 0;
        for (std::size_t i = 0; i < recs.size(); ++i)
        {
            if (recs.at(i).getAutore() != top)
                continue;
            sumPrices += recs.at(i).getPrezzo();
            ++found;
        }
        assert(found == albumsPer.at(top));
        return sumPrices;
    }
    catch (const std::out_of_range &)
    {
        return -1;
    }
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::vector<int> costs;
    costs.reserve(content.size());
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
        costs.push_back(it->getPrezzo());
    if (costs.size() != content.size())
        return -1;
    // With an even count this is the upper of the two middle positions: 4 prices give index 2, and
    // 5 prices also give 2.
    const std::size_t midIdx = costs.size() / 2;
    // Holds because n/2 is below n for any non-empty list. It also keeps the end of the sorted
    // range, one past the middle, inside the vector.
    assert(midIdx < costs.size());
    // only the prices up to the middle need to be in order
    std::partial_sort(costs.begin(), costs.begin() + midIdx + 1, costs.end());
    assert(std::is_sorted(costs.begin(), costs.begin() + midIdx + 1));
    try
    {
        return costs.at(midIdx);
    }
    catch (const std::out_of_range &)
    {
        return -1;
    }
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    const std::vector<Album> recs = copyOf(content);
    int bestSeen = -1;
    for (std::vector<Album>::const_iterator r = recs.begin(); r != recs.end(); ++r)
    {
        const int got = walkFrom(recs, r->getTitolo());
        // The origin is the title of an album in recs, so at least that album's link has been
        // listed.
        assert(got >= 1);
        if (got > bestSeen)
            bestSeen = got;
    }
    assert(bestSeen >= 1);
    return bestSeen;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    const std::vector<Album> recs = copyOf(content);
    if (recs.empty())
        return -1;
    const int got = walkFrom(recs, recs.front().getTitolo());
    assert(got >= 1);
    return got;
}
