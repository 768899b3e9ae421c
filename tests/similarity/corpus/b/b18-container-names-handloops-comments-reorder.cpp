/*
 * Turns titles and links into numbered labels and computes which label can reach which as a 0/1
 * grid, from which the link methods read row sums. The price method keeps a bounded heap and the
 * author method a ranked board of counts. Labels must be complete before the grid is sized, and
 * the numbering must stay the same while its rows are read. An empty content gives -1 in each
 * public method.
 */
#include "ArchivioMusicale.h"

#include <deque>
#include <queue>
#include <string>
#include <utility>

typedef std::deque<std::deque<int> > Grid;

// index of a title (or link) in the list of names, adding it at the end when new
static int indexOf(std::deque<std::string>& labels, const std::string& s)
{
    for (int k = 0; k < (int)labels.size(); k++)
        if (labels[k] == s)
            return k;
    labels.push_back(s);
    return (int)labels.size() - 1;
}

// Sets z[r][c] when some m has both x[r][m] and y[m][c], so a step in x followed by one in y joins
// r to c. Cells stay 0 or 1 however many such m exist. Both grids must be square and of equal
// size.
static Grid times(const Grid& x, const Grid& y)
{
    int n = x.size();
    Grid z(n, std::deque<int>(n, 0));
    for (int r = 0; r < n; r++)
        for (int m = 0; m < n; m++)
            if (x[r][m])
                for (int c = 0; c < n; c++)
                    if (y[m][c])
                        z[r][c] = 1;
    return z;
}

// square and add until stable: then g[r][c] says c is at the end of some path from r
static Grid allPaths(Grid g)
{
    while (true) {
        // Computed in full before g changes, so one round joins only paths known at its start. On
        // a chain of four links, round one adds paths of 2 links, round two those of 3 and 4, and
        // round three finds nothing and returns.
        Grid twice = times(g, g);
        bool more = false;
        for (size_t r = 0; r < g.size(); r++)
            for (size_t c = 0; c < g.size(); c++)
                if (twice[r][c] && !g[r][c]) {
                    more = true;
                    g[r][c] = 1;
                }
        if (!more)
            return g;
    }
}

static Grid pathGrid(const std::list<Album>& discs, std::deque<std::string>& labels)
{
    std::deque<std::pair<int, int> > arcs;
    for (std::list<Album>::const_iterator d = discs.begin(); d != discs.end(); ++d) {
        // The title is numbered before the link, which gives the first disc's title label 0;
        // metodo4 relies on this order.
        int src = indexOf(labels, d->getTitolo());
        int dst = indexOf(labels, d->getCollegamentoA());
        arcs.push_back(std::make_pair(src, dst));
    }
    // Arcs are kept aside until here because the grid's size is known only once every name has a
    // label.
    Grid g(labels.size(), std::deque<int>(labels.size(), 0));
    for (size_t k = 0; k < arcs.size(); k++)
        g[arcs[k].first][arcs[k].second] = 1;
    return allPaths(g);
}

static int ones(const Grid& g, int r)
{
    int n = 0;
    // Cells are 0 or 1, so the sum is the number of labels reachable from r. r itself is included
    // only if it lies on a cycle.
    for (size_t c = 0; c < g[r].size(); c++)
        n += g[r][c];
    return n;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    std::deque<std::string> labels;
    Grid g = pathGrid(content, labels);
    return ones(g, 0);  // label 0 is the first disc's title
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    std::deque<std::string> labels;
    Grid g = pathGrid(content, labels);
    int top = -1;
    for (std::list<Album>::const_iterator d = content.begin(); d != content.end(); ++d) {
        // Every title was already labelled by pathGrid, so this only looks it up and the index
        // stays inside g.
        int k = ones(g, indexOf(labels, d->getTitolo()));
        if (k > top)
            top = k;
    }
    return top;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    // a max-heap that never holds more than n/2 + 1 prices: the cheapest ones
    std::priority_queue<int> low;
    size_t cap = content.size() / 2 + 1;
    for (std::list<Album>::const_iterator d = content.begin(); d != content.end(); ++d) {
        low.push(d->getPrezzo());
        // Drops the dearest of the kept prices. With 5, 3, 9, 3 cap is 3: the fourth push makes
        // the heap drop 9, leaving 5 on top, the price at sorted index 2.
        if (low.size() > cap)
            low.pop();
    }
    return low.top();
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    std::deque<std::pair<std::string, int> > board;  // artist, discs; first seen first
    for (std::list<Album>::const_iterator d = content.begin(); d != content.end(); ++d) {
        size_t k = 0;
        // The bound is tested first, so board[k] is not read past the end; stopping at size means
        // a new artist.
        while (k < board.size() && board[k].first != d->getAutore())
            k++;
        if (k == board.size())
            board.push_back(std::make_pair(d->getAutore(), 0));
        board[k].second++;
    }
    // insertion sort by count, largest first; equal counts keep their order
    for (size_t k = 1; k < board.size(); k++) {
        std::pair<std::string, int> moving = board[k];
        size_t h = k;
        // Strictly less, so an artist does not pass another with an equal count and the first seen
        // stays in front.
        while (h > 0 && board[h - 1].second < moving.second) {
            board[h] = board[h - 1];
            h--;
        }
        board[h] = moving;
    }
    // The board holds counts only, so the prices of the front artist are added in a second pass.
    int sum = 0;
    for (std::list<Album>::const_iterator d = content.begin(); d != content.end(); ++d)
        if (d->getAutore() == board.front().first)
            sum += d->getPrezzo();
    return sum;
}
