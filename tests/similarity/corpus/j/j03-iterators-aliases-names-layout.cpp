/*
 * Copies the album list into parallel columns, so that a row number stands for one album, and
 * answers four questions from them: the price total of the artist with the most albums, the middle
 * price, and how many titles can be reached through links from the best starting title or from the
 * first album. A string-to-rows index serves both the grouping by artist and the walk along links.
 * Each query builds its columns afresh and returns -1 for an empty archive.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

typedef std::vector<std::string> Col;
typedef std::unordered_map<std::string, std::vector<int>> Index;

// Row r of every column belongs to the same album, so the four must grow together.
struct Table
{
    Col name, artist, next;
    std::vector<int> cost;
};

static Table tableOf(const std::list<Album>& l)
{
    Table t;
    for (std::list<Album>::const_iterator it = l.begin(); it != l.end(); ++it)
    {
        t.name.push_back(it->getTitolo());
        t.artist.push_back(it->getAutore());
        t.next.push_back(it->getCollegamentoA());
        t.cost.push_back(it->getPrezzo());
    }
    return t;
}

static Index indexOf(const Col& col)
{
    // Rows are appended in ascending order, so front() of a group is its first appearance; metodo1
    // relies on this to settle ties.
    Index idx;
    for (int r = 0; r < (int)col.size(); ++r)
        idx[col[r]].push_back(r);
    return idx;
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    const Table t = tableOf(content);
    const Index byArtist = indexOf(t.artist);
    const std::vector<int>* top = nullptr;
    // Hash map order is unspecified, so equal group sizes are decided by the smaller first row and
    // not by which group comes up first.
    for (Index::const_iterator g = byArtist.begin(); g != byArtist.end(); ++g)
    {
        const std::vector<int>& rs = g->second;
        if (top == nullptr || rs.size() > top->size()
            || (rs.size() == top->size() && rs.front() < top->front()))
            top = &rs;
    }
    int sum = 0;
    for (std::vector<int>::const_iterator r = top->begin(); r != top->end(); ++r)
        sum += t.cost[*r];
    return sum;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::vector<int> cost = tableOf(content).cost;
    // Only this position has to be in sorted order. With prices 9, 5, 8, 5 it is index 2, giving
    // 8, the upper of the two middle values.
    std::vector<int>::iterator m = cost.begin() + (long)(cost.size() / 2);
    std::nth_element(cost.begin(), m, cost.end());
    return *m;
}

static int reached(const Table& t, const Index& byName, const std::string& from)
{
    // The starting title is not entered here, so it counts only if some link leads back to it.
    std::unordered_set<std::string> got;
    Col pending(1, from);
    while (!pending.empty())
    {
        const std::string cur = pending.back();
        pending.pop_back();
        Index::const_iterator f = byName.find(cur);
        if (f == byName.end())
            continue;
        // A title is queued only when its insertion succeeds, which makes the walk end on cyclic
        // links.
        for (std::vector<int>::const_iterator r = f->second.begin(); r != f->second.end(); ++r)
            if (got.insert(t.next[*r]).second)
                pending.push_back(t.next[*r]);
    }
    return (int)got.size();
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    const Table t = tableOf(content);
    const Index byName = indexOf(t.name);
    // Any real result beats -1, because each name in the index has at least one row and so at
    // least one link.
    int most = -1;
    for (Index::const_iterator g = byName.begin(); g != byName.end(); ++g)
        most = std::max(most, reached(t, byName, g->first));
    return most;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    const Table t = tableOf(content);
    return reached(t, indexOf(t.name), t.name[0]);
}
