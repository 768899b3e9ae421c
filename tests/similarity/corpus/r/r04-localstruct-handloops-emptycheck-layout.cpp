/*
 * Computes four figures from the album list, or -1 when it is empty. The author and price queries
 * count and order values in multisets. The two link queries load (title, link) pairs into a
 * Reacher, whose walk counts the distinct titles reachable from a start; one query keeps the best
 * count over the titles, the other walks from the first album only.
 */
#include "ArchivioMusicale.h"
#include <set>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1()
{
    if (!content.empty())
    {
        std::multiset<std::string> authors;
        for (const Album& al : content)
            authors.insert(al.getAutore());
        std::string best;
        std::size_t bestCount = 0;
        for (const Album& al : content)
        {
            std::size_t c = authors.count(al.getAutore());
            // The strict comparison, made in list order, gives a tie to the author listed first:
            // for X, Y, Y, X both count 2 and X stays.
            if (c > bestCount)
            {
                bestCount = c;
                best = al.getAutore();
            }
        }
        int total = 0;
        for (const Album& al : content)
            if (al.getAutore() == best)
                total += al.getPrezzo();
        return total;
    }
    return -1;
}

int ArchivioMusicale::metodo2()
{
    if (!content.empty())
    {
        std::multiset<int> prices;
        for (const Album& al : content)
            prices.insert(al.getPrezzo());
        std::size_t wanted = prices.size() / 2;
        std::multiset<int>::iterator it = prices.begin();
        for (std::size_t k = 0; k < wanted; ++k)
            ++it;
        return *it;
    }
    return -1;
}

typedef std::multiset<std::pair<std::string, std::string>> Edges;

struct Reacher
{
    Edges edges;

    explicit Reacher(const std::list<Album>& albums)
    {
        for (const Album& al : albums)
            edges.insert(std::make_pair(al.getTitolo(), al.getCollegamentoA()));
    }

    // Walks the links with an explicit stack. The start is not put in the set beforehand, so it
    // counts only if some link leads back to it.
    int from(const std::string& start) const
    {
        std::set<std::string> reached;
        std::vector<std::string> todo;
        todo.push_back(start);
        while (!todo.empty())
        {
            std::string t = todo.back();
            todo.pop_back();
            // skip the pairs before t by hand instead of lower_bound
            Edges::const_iterator lo = edges.begin();
            // Pairs sort by title first, so those for t form one block and the scan can stop at
            // the first title not below it.
            while (lo != edges.end() && lo->first < t)
                ++lo;
            for (; lo != edges.end() && lo->first == t; ++lo)
            {
                // Only a title new to the set is pushed, which ends cycles and makes repeated
                // pairs harmless.
                if (reached.insert(lo->second).second)
                    todo.push_back(lo->second);
            }
        }
        return static_cast<int>(reached.size());
    }
};

int ArchivioMusicale::metodo3()
{
    if (!content.empty())
    {
        Reacher r(content);
        std::multiset<std::string> titles;
        for (const Album& al : content)
            titles.insert(al.getTitolo());
        int best = 0;
        for (std::multiset<std::string>::iterator it = titles.begin(); it != titles.end();)
        {
            std::pair<std::multiset<std::string>::iterator, std::multiset<std::string>::iterator>
                same = titles.equal_range(*it);
            int got = r.from(*it);
            if (got > best)
                best = got;
            // Jumps past the equal titles, whose walks would give the same count.
            it = same.second;
        }
        return best;
    }
    return -1;
}

int ArchivioMusicale::metodo4()
{
    if (!content.empty())
        return Reacher(content).from(content.front().getTitolo());
    return -1;
}
