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
    struct Ranking {
        std::vector<std::pair<std::string, int> > entries;

        void add(const std::string& author)
        {
            size_t i = 0;
            while (i < entries.size() && entries[i].first != author)
                i++;
            if (i == entries.size())
                entries.push_back(std::make_pair(author, 0));
            entries[i].second++;
        }

        static bool more(const std::pair<std::string, int>& x, const std::pair<std::string, int>& y)
        {
            return x.second > y.second;
        }

        std::string leader()
        {
            std::stable_sort(entries.begin(), entries.end(), more);
            return entries.front().first;
        }
    };
    Ranking ranking;
    for (std::list<Album>::const_iterator a = content.begin(); a != content.end(); ++a)
        ranking.add(a->getAutore());
    const std::string leader = ranking.leader();
    int total = 0;
    for (std::list<Album>::const_iterator a = content.begin(); a != content.end(); ++a)
        if (a->getAutore() == leader)
            total += a->getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    // keep the n/2 + 1 smallest prices in a max-heap: its top is the price at n/2
    struct Smallest {
        size_t keep;
        std::priority_queue<int> heap;

        void offer(int price)
        {
            heap.push(price);
            if (heap.size() > keep)
                heap.pop();
        }
    };
    Smallest smallest;
    smallest.keep = content.size() / 2 + 1;
    for (std::list<Album>::const_iterator a = content.begin(); a != content.end(); ++a)
        smallest.offer(a->getPrezzo());
    return smallest.heap.top();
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
