#include "ArchivioMusicale.h"

#include <algorithm>
#include <queue>
#include <string>
#include <utility>
#include <vector>

typedef std::vector<std::vector<int> > Matrix;

// node numbers for every title and every link, in order of first appearance
static int nodeOf(std::vector<std::string>& names, const std::string& s)
{
    for (int i = 0; i < (int)names.size(); i++)
        if (names[i] == s)
            return i;
    names.push_back(s);
    return (int)names.size() - 1;
}

static Matrix product(const Matrix& a, const Matrix& b)
{
    int n = a.size();
    Matrix c(n, std::vector<int>(n, 0));
    for (int i = 0; i < n; i++)
        for (int k = 0; k < n; k++)
            if (a[i][k])
                for (int j = 0; j < n; j++)
                    if (b[k][j])
                        c[i][j] = 1;
    return c;
}

// R holds paths of 1..m links; R or R*R holds paths of 1..2m links.
// Squaring until nothing new appears gives every path of one or more links.
static Matrix closure(Matrix r)
{
    while (true) {
        Matrix sq = product(r, r);
        bool grew = false;
        for (size_t i = 0; i < r.size(); i++)
            for (size_t j = 0; j < r.size(); j++)
                if (sq[i][j] && !r[i][j]) {
                    r[i][j] = 1;
                    grew = true;
                }
        if (!grew)
            return r;
    }
}

static Matrix reachMatrix(const std::list<Album>& albums, std::vector<std::string>& names)
{
    std::vector<std::pair<int, int> > edges;
    for (std::list<Album>::const_iterator a = albums.begin(); a != albums.end(); ++a) {
        int from = nodeOf(names, a->getTitolo());
        int to = nodeOf(names, a->getCollegamentoA());
        edges.push_back(std::make_pair(from, to));
    }
    Matrix m(names.size(), std::vector<int>(names.size(), 0));
    for (size_t e = 0; e < edges.size(); e++)
        m[edges[e].first][edges[e].second] = 1;
    return closure(m);
}

static int rowCount(const Matrix& m, int row)
{
    int n = 0;
    for (size_t j = 0; j < m[row].size(); j++)
        n += m[row][j];
    return n;
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    // authors with their counts, in order of first appearance; a stable sort by
    // count keeps that order among equals, so the front is the leader
    std::vector<std::pair<std::string, int> > ranking;
    for (std::list<Album>::const_iterator a = content.begin(); a != content.end(); ++a) {
        size_t i = 0;
        while (i < ranking.size() && ranking[i].first != a->getAutore())
            i++;
        if (i == ranking.size())
            ranking.push_back(std::make_pair(a->getAutore(), 0));
        ranking[i].second++;
    }
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const std::pair<std::string, int>& x, const std::pair<std::string, int>& y) {
                         return x.second > y.second;
                     });
    int total = 0;
    for (std::list<Album>::const_iterator a = content.begin(); a != content.end(); ++a)
        if (a->getAutore() == ranking.front().first)
            total += a->getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    // keep the n/2 + 1 smallest prices in a max-heap: its top is the price at n/2
    size_t keep = content.size() / 2 + 1;
    std::priority_queue<int> smallest;
    for (std::list<Album>::const_iterator a = content.begin(); a != content.end(); ++a) {
        smallest.push(a->getPrezzo());
        if (smallest.size() > keep)
            smallest.pop();
    }
    return smallest.top();
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    std::vector<std::string> names;
    Matrix r = reachMatrix(content, names);
    int best = -1;
    for (std::list<Album>::const_iterator a = content.begin(); a != content.end(); ++a)
        best = std::max(best, rowCount(r, nodeOf(names, a->getTitolo())));
    return best;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    std::vector<std::string> names;
    Matrix r = reachMatrix(content, names);
    // the first album's title was numbered first
    return rowCount(r, 0);
}
