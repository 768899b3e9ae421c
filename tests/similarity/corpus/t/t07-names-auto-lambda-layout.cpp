/*
 * Computes the four album answers with auto iterators and lambdas over content, giving -1 for an
 * empty list. The first finds the author with the highest count and then sums that author's
 * prices; the second sorts a copy and reads its middle. The last two call reachedCount, one
 * keeping the maximum over all albums and the other using only the front album.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

typedef std::list<Album> Records;
typedef std::set<std::string> Names;

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    std::string top;
    int topN = -1;
    for (auto r = content.begin(); r != content.end(); ++r)
    {
        const auto who = r->getAutore();
        auto n = (int)std::count_if(content.begin(), content.end(),
                                    [&who](const Album& x) { return x.getAutore() == who; });
        // Equal counts leave top alone, so the author who appears earliest in the list wins a tie.
        if (topN < n) { topN = n; top = who; }
    }
    // Captures top by reference, so it must be used while top is alive and after the loop has
    // settled its value.
    auto isTop = [&top](const Album& x) { return x.getAutore() == top; };
    int sum = 0;
    for (auto r = content.begin(); r != content.end(); ++r)
        if (isTop(*r)) sum += r->getPrezzo();
    return sum;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::vector<Album> ordered(content.begin(), content.end());
    std::sort(ordered.begin(), ordered.end(), [](const Album& x, const Album& y) {
        if (x.getPrezzo() != y.getPrezzo()) return x.getPrezzo() < y.getPrezzo();
        return x.getTipo() < y.getTipo();
    });
    // With prices 2, 4, 6, 8 the index is 2 and the answer 6; with three prices it is 1, the exact
    // middle.
    return ordered[ordered.size() >> 1].getPrezzo();
}

// how many titles are reachedCount from `root` through one link or more
static int reachedCount(const Records& recs, const std::string& root)
{
    // root is not inserted here, so it adds to the count only when a link returns to it.
    Names marked;
    std::vector<std::string> stack;
    stack.push_back(root);
    while (!stack.empty())
    {
        auto name = stack.back();
        stack.pop_back();
        for (auto r = recs.begin(); r != recs.end(); ++r)
        {
            if (r->getTitolo() == name)
            {
                auto nxt = r->getCollegamentoA();
                if (marked.find(nxt) == marked.end())
                {
                    // Inserted before the push, so a second link to the same title is ignored.
                    marked.insert(nxt);
                    stack.push_back(nxt);
                }
            }
        }
    }
    return (int)marked.size();
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    int out = -1;
    for (auto r = content.begin(); r != content.end(); ++r)
    {
        auto n = reachedCount(content, r->getTitolo());
        if (out < n) out = n;
    }
    return out;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    return reachedCount(content, content.front().getTitolo());
}
