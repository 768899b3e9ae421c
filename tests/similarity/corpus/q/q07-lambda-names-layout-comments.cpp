/*
 * Answers questions about authors, prices and links in content, with the ordering and matching
 * rules written as lambdas beside their use. metodo1 sorts rows by author and scans the runs,
 * while metodo2 sorts album copies by price. The two link methods delegate to closureFrom, which
 * repeatedly adds the links of albums whose titles it already holds, until a pass adds none. All
 * four give -1 for an empty content.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace
{
struct Row
{
    std::string who;
    int idx;
    int cost;
};

int closureFrom(const std::list<Album> &all, const std::string &from)
{
    // Sorting first is required twice over: unique removes only adjacent repeats, and known
    // searches the result by bisection.
    auto dedupe = [](std::vector<std::string> &v) {
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
    };
    std::vector<std::string> got;
    for (const Album &x : all)
        if (x.getTitolo() == from)
            got.push_back(x.getCollegamentoA());
    dedupe(got);

    std::size_t prev = 0;
    // An empty got would skip the loop and give 0. Otherwise at least one pass runs, and the last
    // pass is the one that leaves the size unchanged.
    while (prev != got.size())
    {
        prev = got.size();
        // Captures got by reference, so got must not change during the scan; additions go to
        // bigger and are swapped in afterwards.
        auto known = [&got](const Album &x) {
            return std::binary_search(got.begin(), got.end(), x.getTitolo());
        };
        std::vector<std::string> bigger = got;
        for (const Album &x : all)
            if (known(x))
                bigger.push_back(x.getCollegamentoA());
        dedupe(bigger);
        got.swap(bigger);
    }
    // The starting title is included only when a link returns to it: A->B, B->A gives 2 from A,
    // while A->B alone gives 1.
    return static_cast<int>(got.size());
}
} // namespace

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    std::vector<Row> rows;
    int i = 0;
    for (const Album &x : content)
        rows.push_back({x.getAutore(), i++, x.getPrezzo()});
    std::sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
        if (a.who != b.who)
            return a.who < b.who;
        // Keeps content order within one author, so the first row of a run has the smallest idx.
        return a.idx < b.idx;
    });
    auto split = [](const Row &a, const Row &b) { return a.who != b.who; };

    int topSize = 0, topFirst = 0, topSum = 0;
    auto from = rows.begin();
    while (from != rows.end())
    {
        auto edge = std::adjacent_find(from, rows.end(), split);
        // edge is the last row of the run unless no author change remains, in which case it is
        // already rows.end() and stepping on would be invalid.
        auto to = edge == rows.end() ? edge : std::next(edge);
        int size = static_cast<int>(std::distance(from, to));
        int sum = 0;
        for (auto r = from; r != to; ++r)
            sum += r->cost;
        // A larger run wins outright; equal runs go to the author seen first in content, not the
        // first alphabetically.
        if (size > topSize || (size == topSize && from->idx < topFirst))
        {
            topSize = size;
            topFirst = from->idx;
            topSum = sum;
        }
        from = to;
    }
    return topSum;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::vector<Album> v(content.begin(), content.end());
    std::sort(v.begin(), v.end(), [](const Album &a, const Album &b) {
        if (a.getPrezzo() != b.getPrezzo())
            return a.getPrezzo() < b.getPrezzo();
        return a.getTipo() < b.getTipo();
    });
    // Valid for any non-empty vector, as size / 2 is below size. With two albums it picks the
    // dearer price.
    return v[v.size() / 2].getPrezzo();
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    std::vector<std::string> firsts;
    for (const Album &x : content)
        firsts.push_back(x.getTitolo());
    std::sort(firsts.begin(), firsts.end());
    firsts.erase(std::unique(firsts.begin(), firsts.end()), firsts.end());
    int top = -1;
    // closureFrom gives at least 1 here, because each start is the title of an album whose link is
    // collected.
    for (const std::string &s : firsts)
        top = std::max(top, closureFrom(content, s));
    return top;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    return closureFrom(content, content.front().getTitolo());
}
