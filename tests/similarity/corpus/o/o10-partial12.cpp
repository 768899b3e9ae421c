/*
 * Maps titles to consecutive integers and counts reachable ones on the resulting adjacency lists.
 * idForName hands out the numbers, buildNextIdLists fills one row per number with the numbers it
 * links to, and reachableIds walks those rows with a stack. metodo3 tries every title that an
 * album has, and metodo4 starts from the first album's title. metodo1 and metodo2 stay apart from
 * this, using a list of per-artist totals and a sorted list of prices.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <stack>
#include <string>
#include <unordered_map>
#include <vector>

struct ArtistTotals
{
    std::string artist;
    int records;
    int amount;
};

struct SameArtist
{
    std::string lookingFor;
    bool operator()(const ArtistTotals &t) const { return t.artist == lookingFor; }
};

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    std::list<ArtistTotals> totals;
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
    {
        std::list<ArtistTotals>::iterator hit = std::find_if(totals.begin(), totals.end(), SameArtist{it->getAutore()});
        if (hit != totals.end())
        {
            hit->amount += it->getPrezzo();
            ++hit->records;
        }
        else
            totals.push_back(ArtistTotals{it->getAutore(), 1, it->getPrezzo()});
    }
    std::list<ArtistTotals>::const_iterator winner = totals.begin();
    for (std::list<ArtistTotals>::const_iterator t = totals.begin(); t != totals.end(); ++t)
        if (t->records > winner->records)
            winner = t;
    return winner->amount;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::list<int> sorted;
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
        sorted.push_back(it->getPrezzo());
    sorted.sort();
    std::list<int>::const_iterator m = sorted.begin();
    // Moves size / 2 places from the smallest price: 10 20 30 40 gives 30.
    for (int left = (int)sorted.size() / 2; left > 0; --left)
        ++m;
    return *m;
}

namespace {

typedef std::unordered_map<std::string, int> NameIds;

int idForName(NameIds &ids, const std::string &name)
{
    NameIds::iterator found = ids.find(name);
    if (found != ids.end())
        return found->second;
    // Taken before ids[name] adds the entry, so numbers run 0, 1, 2 without gaps and can serve as
    // row indexes.
    const int newId = (int)ids.size();
    ids[name] = newId;
    return newId;
}

std::vector<std::vector<int>> buildNextIdLists(const std::list<Album> &albums, NameIds &ids)
{
    std::vector<std::vector<int>> nextIds;
    for (const Album &album : albums)
    {
        const int from = idForName(ids, album.getTitolo());
        const int to = idForName(ids, album.getCollegamentoA());
        // Either title may have received a new number, so rows must exist for both before
        // nextIds[from] is used. X->Y, Y->Z gives X=0, Y=1, Z=2 and rows {1}, {2}, {}.
        if ((int)nextIds.size() < (int)ids.size())
            nextIds.resize(ids.size());
        nextIds[from].push_back(to);
    }
    return nextIds;
}

bool isMarked(const std::vector<char> &marks, int id) { return marks[id] != 0; }

void setMark(std::vector<char> &marks, int id) { marks[id] = 1; }

int countMarks(const std::vector<char> &marks) { return (int)std::count(marks.begin(), marks.end(), 1); }

int reachableIds(const std::vector<std::vector<int>> &nextIds, int start)
{
    // `start` stays unmarked until some link leads to it, so it counts only when it lies on a
    // cycle.
    std::vector<char> marks(nextIds.size(), 0);
    std::stack<int> stackIds;
    stackIds.push(start);
    while (!stackIds.empty())
    {
        const int id = stackIds.top();
        stackIds.pop();
        for (int next : nextIds[id])
        {
            if (isMarked(marks, next))
                continue;
            setMark(marks, next);
            stackIds.push(next);
        }
    }
    return countMarks(marks);
}

} // namespace

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    NameIds ids;
    const std::vector<std::vector<int>> nextIds = buildNextIdLists(content, ids);
    int biggestReach = -1;
    for (int id = 0; id < (int)nextIds.size(); ++id)
    {
        // An empty row belongs to a title that is linked to but that no album has; an album's own
        // title has at least one link.
        if (nextIds[id].empty())
            continue;
        const int size = reachableIds(nextIds, id);
        if (size > biggestReach)
            biggestReach = size;
    }
    return biggestReach;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    NameIds ids;
    const std::vector<std::vector<int>> nextIds = buildNextIdLists(content, ids);
    // The title was numbered while the lists were built, so this finds its number and adds no new
    // one that would lack a row.
    return reachableIds(nextIds, idForName(ids, content.front().getTitolo()));
}
