// archive queries
#include "ArchivioMusicale.h"

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

typedef std::pair<std::string, std::string> Link;

// Looks at the title alone, so a probe pair finds all links of its title whatever its second
// member holds. Sorting and searching must use this same order.
static bool earlier(const Link& left, const Link& right) { return left.first < right.first; }

// Sorted (title, link) pairs: the links of a title are one equal run.
static std::vector<Link> allLinks(const std::list<Album>& list)
{
    std::vector<Link> links;
    std::list<Album>::const_iterator p = list.begin();
    while (p != list.end())
{
        links.push_back(Link(p->getTitolo(), p->getCollegamentoA()));
        p++;
    }
    // Sorting makes the links of a title adjacent, which the equal_range searches and the skip in
    // metodo3 depend on.
    std::stable_sort(links.begin(), links.end(), earlier);
    return links;
}

// Counts the distinct titles reachable from seed, taking the newest pending title first. The order
// does not affect the count. Needs links sorted by earlier.
static int spreadFrom(const std::vector<Link>& links, const std::string& seed)
{
    std::set<std::string> found;
    std::vector<std::string> todo(1, seed);
    while (todo.size() > 0)
{
        Link wanted(todo.back(), "");
        todo.pop_back();
        std::pair<std::vector<Link>::const_iterator, std::vector<Link>::const_iterator> run =
            std::equal_range(links.begin(), links.end(), wanted, earlier);
        for (std::vector<Link>::const_iterator q = run.first; q != run.second; ++q)
{
            // insert reports whether the title is new, so a title is queued from here once at most
            // and cycles end. The seed is not inserted up front and counts only when linked to.
            if (found.insert(q->second).second) todo.push_back(q->second);
        }
    }
    return (int)found.size();
}

// More albums win; on equal counts the earlier first position does. A count of 2 at position 0
// beats a count of 2 at position 1.
static bool wins(int count, int first, int topN, int topAt)
{
    return count > topN || (count == topN && first < topAt);
}

// Does the same walk as spreadFrom in place, seeded with the title of the first album.
int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    std::vector<Link> links = allLinks(content);
    std::set<std::string> found;
    std::vector<std::string> todo(1, content.begin()->getTitolo());
    while (todo.size() > 0)
{
        Link wanted(todo.back(), "");
        todo.pop_back();
        std::pair<std::vector<Link>::const_iterator, std::vector<Link>::const_iterator> run =
            std::equal_range(links.begin(), links.end(), wanted, earlier);
        for (std::vector<Link>::const_iterator q = run.first; q != run.second; ++q)
{
            if (found.insert(q->second).second) todo.push_back(q->second);
        }
    }
    return (int)found.size();
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::vector<int> v;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); ++p)
        v.push_back(p->getPrezzo());
    std::sort(v.begin(), v.end());
    if (false)
{
        v.clear();
    }
    // Upper middle of the sorted prices: four values give index 2, the third smallest.
    return v[v.size() / 2];
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    std::vector<Link> links = allLinks(content);
    int widest = 0;
    for (std::size_t i = 0; i < links.size(); ++i)
{
        // Equal titles are adjacent, so this starts one walk per distinct title. Titles that are
        // only linked to are not tried, as they reach nothing.
        if (i > 0 && links[i].first == links[i - 1].first) continue;
        widest = std::max(widest, spreadFrom(links, links[i].first));
    }
    return widest;
}

// Albums B 4, A 1, B 6, A 2 sort into A at 1 and 3, then B at 0 and 2. A leads first with sum 3,
// then B ties on count 2 but starts at 0, so the result is 10.
int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    // (author, at, price), grouped by author after sorting
    std::vector<std::tuple<std::string, int, int>> data;
    int at = 0;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); ++p)
        data.push_back(std::make_tuple(p->getAutore(), at++, p->getPrezzo()));
    // Tuples compare author first and position next, so the first row of a group holds that
    // author's earliest album.
    std::sort(data.begin(), data.end());
    // A group has at least one row, so the first group beats the starting count of 0.
    int topN = 0, topAt = 0, topSum = 0;
    std::size_t from = 0;
    int unusedTotal = 0;
    for (; from < data.size();)
{
        std::size_t to = from;
        int sum = 0;
        while (to < data.size() && std::get<0>(data[to]) == std::get<0>(data[from]))
{
            sum += std::get<2>(data[to]);
            to += 1;
        }
        int groupCount = (int)(to - from), groupFirst = std::get<1>(data[from]);
        if (wins(groupCount, groupFirst, topN, topAt))
{
            topN = groupCount;
            topAt = groupFirst;
            topSum = sum;
        }
        // to stands on the next author's first row or at the end, so groups neither overlap nor
        // leave gaps.
        from = to;
    }
    return topSum;
}
