/*
 * Derives the album figures by sorting into runs and handling each run with standard algorithms.
 * rowsByAuthor groups albums by author for metodo1, and sortedLinks groups links by source title
 * so that reachedFrom can find a title's links by binary search. metodo3 calls reachedFrom once
 * per distinct title and metodo4 once for the first album. An empty list gives -1 everywhere.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace
{
struct Row
{
    int position;
    std::string author;
    int price;
};

struct Link
{
    std::string from;
    std::string to;
};

// The same ordering must serve both the sort and the search; equal_range relies on the links being
// sorted by it.
bool byFrom(const Link& x, const Link& y) { return x.from < y.from; }

std::vector<Link> sortedLinks(const std::list<Album>& albums)
{
    // Sized up front because transform writes through existing elements and does not append.
    std::vector<Link> links(albums.size());
    std::transform(albums.begin(), albums.end(), links.begin(),
                   [](const Album& a) { return Link{a.getTitolo(), a.getCollegamentoA()}; });
    std::stable_sort(links.begin(), links.end(), byFrom);
    return links;
}

// add `title` to the sorted set; false if it was there already
bool addSorted(std::vector<std::string>& set, const std::string& title)
{
    std::vector<std::string>::iterator slot = std::lower_bound(set.begin(), set.end(), title);
    if (slot != set.end() && *slot == title) return false;
    // Inserting at the lower_bound position keeps the vector sorted and free of duplicates, as the
    // next search requires.
    set.insert(slot, title);
    return true;
}

int reachedFrom(const std::vector<Link>& links, const std::string& start)
{
    std::vector<std::string> reached;
    std::vector<std::string> todo{start};
    while (!todo.empty())
    {
        const std::string title = todo.back();
        todo.pop_back();
        // byFrom reads only `from`, so the second field has no effect on the search.
        const Link key{title, ""};
        const std::pair<std::vector<Link>::const_iterator, std::vector<Link>::const_iterator> run =
            std::equal_range(links.begin(), links.end(), key, byFrom);
        std::for_each(run.first, run.second, [&](const Link& l) {
            if (addSorted(reached, l.to)) todo.push_back(l.to);
        });
    }
    return static_cast<int>(reached.size());
}

std::vector<Row> rowsByAuthor(const std::list<Album>& albums)
{
    std::vector<Row> rows;
    int position = 0;
    for (const Album& a : albums) rows.push_back({position++, a.getAutore(), a.getPrezzo()});
    // stable sort keeps list order inside each author's run
    std::stable_sort(rows.begin(), rows.end(), [](const Row& x, const Row& y) { return x.author < y.author; });
    return rows;
}
}  // namespace

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    const std::vector<Row> rows = rowsByAuthor(content);
    int bestSize = 0, bestFirst = 0, bestTotal = 0;
    for (std::vector<Row>::const_iterator i = rows.begin(); i != rows.end();)
    {
        const std::string who = i->author;
        const std::vector<Row>::const_iterator j =
            std::find_if(i, rows.end(), [&who](const Row& r) { return r.author != who; });
        const int total = std::accumulate(i, j, 0, [](int s, const Row& r) { return s + r.price; });
        const int size = static_cast<int>(j - i);
        // Runs come in alphabetical order, so equal sizes are decided by list position: two albums
        // each for A (first at 1) and X (first at 0) end with X.
        if (size > bestSize || (size == bestSize && i->position < bestFirst))
        {
            bestSize = size;
            bestFirst = i->position;
            bestTotal = total;
        }
        // j is past i because row i matches its own author, so the loop moves on each time.
        i = j;
    }
    return bestTotal;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::vector<Album> copy(content.begin(), content.end());
    std::stable_sort(copy.begin(), copy.end(),
                     [](const Album& x, const Album& y) { return x.getPrezzo() < y.getPrezzo(); });
    // Six albums give index 3, the fourth cheapest.
    return copy[copy.size() / 2].getPrezzo();
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    const std::vector<Link> links = sortedLinks(content);
    int best = -1;
    for (std::size_t i = 0; i < links.size(); ++i)
    {
        if (i > 0 && links[i].from == links[i - 1].from) continue;  // one run, one walk
        best = std::max(best, reachedFrom(links, links[i].from));
    }
    return best;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    return reachedFrom(sortedLinks(content), content.front().getTitolo());
}
