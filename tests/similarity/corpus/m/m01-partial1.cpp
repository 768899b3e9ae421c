/*
 * Answers the archive queries with a different structure for each kind of question: parallel
 * vectors for the author total, a multiset for the middle price, and a reachability matrix for the
 * links. The matrix is built in full by its constructor, after which a link query only has to sum
 * a row. Each query returns -1 for an empty list.
 */
#include "ArchivioMusicale.h"

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

// query 1: money spent on the artist who appears most often
int ArchivioMusicale::metodo1()
{
    std::vector<std::string> chi;
    std::vector<int> quanto;
    for (std::list<Album>::iterator k = content.begin(); k != content.end(); ++k)
    {
        chi.push_back(k->getAutore());
        quanto.push_back(k->getPrezzo());
    }
    int tot = chi.size();
    if (tot > 0)
    {
        std::string primo = "";
        int volte = -1;
        for (int a = 0; a < tot; a++)
        {
            int c = 0;
            for (int b = 0; b < tot; b++)
                if (chi[b] == chi[a])
                    c = c + 1;
            // Only a higher count replaces primo, so the earliest artist wins a tie.
            if (c > volte)
            {
                volte = c;
                primo = chi[a];
            }
        }
        int soldi = 0;
        for (int a = 0; a < tot; a++)
            if (chi[a] == primo)
                soldi = soldi + quanto[a];
        return soldi;
    }
    else
        return -1;
}

// query 2: a multiset keeps the prices in order, step to the middle one
int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::multiset<int> ordered;
    for (const Album& x : content)
        ordered.insert(x.getPrezzo());
    // Multiset iterators move one step at a time, so this walks size/2 elements; 5 prices take 2
    // steps to the third smallest.
    return *std::next(ordered.begin(), ordered.size() / 2);
}

namespace
{
// reachability matrix over numbered titles, closed with Warshall's algorithm
struct Matrix
{
    std::map<std::string, int> number;
    std::vector<std::vector<char>> m;

    int num(const std::string& s)
    {
        // The size is read before the insertion, so new strings get 0, 1, 2 and so on. For a known
        // string insert changes nothing and returns the existing entry with its old number.
        auto r = number.insert({s, (int)number.size()});
        return r.first->second;
    }

    explicit Matrix(const std::list<Album>& albums)
    {
        std::vector<std::pair<int, int>> arcs;
        for (const Album& x : albums)
        {
            int from = num(x.getTitolo());
            arcs.push_back({from, num(x.getCollegamentoA())});
        }
        // The size is taken only after titles and links have been numbered, so the matrix covers
        // both.
        int n = number.size();
        m.assign(n, std::vector<char>(n, 0));
        for (const auto& arc : arcs)
            m[arc.first][arc.second] = 1;
        // k must be the outermost loop for the closure to be complete. With A->B and B->C numbered
        // 0, 1, 2, the step k = 1 sees m[0][1] and m[1][2] and sets m[0][2], so A's row sums to 2.
        for (int k = 0; k < n; k++)
            for (int i = 0; i < n; i++)
                if (m[i][k])
                    for (int j = 0; j < n; j++)
                        if (m[k][j])
                            m[i][j] = 1;
    }

    int row(const std::string& s) const
    {
        // at throws for a string without a number; the callers pass titles from the same list the
        // matrix was built from.
        const std::vector<char>& r = m[number.at(s)];
        int c = 0;
        for (char v : r)
            c += v;
        return c;
    }
};
}

// query 3: biggest row of the closed matrix among the albums' titles
int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    Matrix mx(content);
    int best = -1;
    for (const Album& x : content)
        if (mx.row(x.getTitolo()) > best)
            best = mx.row(x.getTitolo());
    return best;
}

// query 4: the row of the first album's title
int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    Matrix mx(content);
    return mx.row(content.front().getTitolo());
}
