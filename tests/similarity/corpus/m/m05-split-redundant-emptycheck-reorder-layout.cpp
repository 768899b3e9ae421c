/*
 * Copies the albums into rows, indexes the row numbers by title or author, and answers four
 * queries from those indexes. Rows keep list order, so row 0 is the first album and the lists
 * inside an index are ascending. The link queries expand a set of titles round by round through
 * the title index until nothing new turns up. An empty table yields -1 in all four.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

// The archive seen as a table: one row per album, row number = position in the list.
// Every query first builds the index it needs, then answers with lookups ("joins").

namespace
{
struct Row
{
    std::string titolo;
    std::string autore;
    int prezzo;
    int tipo;
    std::string collegamento;
};

typedef std::vector<Row> Table;
typedef std::map<std::string, std::vector<int>> Index;

Row toRow(const Album& a)
{
    return {a.getTitolo(), a.getAutore(), a.getPrezzo(), static_cast<int>(a.getTipo()), a.getCollegamentoA()};
}

Table scanTable(const std::list<Album>& content)
{
    Table t;
    t.reserve(content.size());
    for (const Album& a : content)
        t.push_back(toRow(a));
    return t;
}

// Albums sharing a title share one key, so looking that title up later follows the links of them
// all.
Index indexByTitle(const Table& t)
{
    Index idx;
    for (int row = 0; row < (int)t.size(); row++)
        idx[t[row].titolo].push_back(row);
    return idx;
}

Index indexByAuthor(const Table& t)
{
    Index idx;
    for (int row = 0; row < (int)t.size(); row++)
        idx[t[row].autore].push_back(row);
    return idx;
}

// One step along the links: collects the link targets of all rows titled with one of the keys. A
// key that no album has as title adds nothing.
std::set<std::string> joinLinks(const Table& t, const Index& byTitle, const std::set<std::string>& keys)
{
    std::set<std::string> out;
    for (const std::string& k : keys)
    {
        Index::const_iterator hit = byTitle.find(k);
        if (hit != byTitle.end())
            for (int row : hit->second)
                out.insert(t[row].collegamento);
    }
    return out;
}

// Only titles first reached in the previous round are expanded again, so cycles die out. The start
// is not put in reached: with A->B and B->C, A gives 2, and adding C->A makes it 3.
int reachableCount(const Table& t, const Index& byTitle, const std::string& start)
{
    std::set<std::string> reached, delta = {start};
    int rounds = 0;
    while (!delta.empty())
    {
        std::set<std::string> found = joinLinks(t, byTitle, delta);
        delta.clear();
        for (const std::string& s : found)
            if (reached.insert(s).second)
                delta.insert(s);
        rounds++;
        // Each round except the last adds at least one new link target, and there are at most n of
        // them, so n+1 rounds are enough and this bound lies above that.
        if (rounds > (int)t.size() * 2 + 2)
            break;
    }
    return (int)reached.size();
}

// the key of the index whose row list is longest, earliest first row on a tie
std::string leaderOf(const Index& byAuthor)
{
    std::string leader;
    int leaderRows = 0, leaderFirst = 0;
    for (Index::const_iterator it = byAuthor.begin(); it != byAuthor.end(); ++it)
    {
        int rows = (int)it->second.size(), first = it->second.front();
        // Starting from zero rows makes the first key win at once; front() is valid because a key
        // exists only with at least one row.
        if (rows > leaderRows || (rows == leaderRows && first < leaderFirst))
        {
            leaderFirst = first;
            leaderRows = rows;
            leader = it->first;
        }
    }
    return leader;
}

int sumPrices(const Table& t, const std::vector<int>& rows)
{
    int sum = 0;
    for (int row : rows)
        sum += t[row].prezzo;
    return sum;
}
} // namespace

int ArchivioMusicale::metodo1()
{
    Table t = scanTable(content);
    if (!t.empty())
    {
        Index byAuthor = indexByAuthor(t);
        std::string leader = leaderOf(byAuthor);
        if (byAuthor.count(leader) == 0)
            return -1;
        return sumPrices(t, byAuthor[leader]);
    }
    return -1;
}

int ArchivioMusicale::metodo2()
{
    Table t = scanTable(content);
    if (!t.empty())
    {
        std::vector<int> rows(t.size());
        for (int row = 0; row < (int)t.size(); row++)
            rows[row] = row;
        // Sorts row numbers, not rows. The type orders equal prices only, so it cannot change
        // which price ends up in the middle.
        std::sort(rows.begin(), rows.end(), [&t](int x, int y) {
            if (t[x].prezzo == t[y].prezzo)
                return t[x].tipo < t[y].tipo;
            return t[x].prezzo < t[y].prezzo;
        });
        // For an even count this picks the upper middle: with 4 rows it is index 2.
        size_t middle = t.size() / 2;
        return t[rows.at(middle)].prezzo;
    }
    return -1;
}

int ArchivioMusicale::metodo4()
{
    Table t = scanTable(content);
    if (!t.empty())
    {
        Index byTitle = indexByTitle(t);
        return reachableCount(t, byTitle, t[0].titolo);
    }
    return -1;
}

int ArchivioMusicale::metodo3()
{
    Table t = scanTable(content);
    if (!t.empty())
    {
        Index byTitle = indexByTitle(t);
        int best = -1;
        // Walks distinct titles, so a title shared by several albums is tried just once.
        for (Index::const_iterator it = byTitle.begin(); it != byTitle.end(); ++it)
            best = std::max(best, reachableCount(t, byTitle, it->first));
        return best;
    }
    return -1;
}
