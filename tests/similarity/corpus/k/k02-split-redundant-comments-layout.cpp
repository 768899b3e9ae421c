/*
 * Answers four queries on a vector copy of the album list and returns -1 if there are no albums.
 * The first counts albums per author and the second sorts the prices. The link queries run in two
 * steps: one marks the albums whose title can be reached from a start title, the next counts the
 * different links those albums hold. The marks are matched to albums by position, so both steps
 * must receive the same vector in the same order.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>
#include <cassert>
using namespace std;

/*
 * Helper: the archive as a vector (so I can index it).
 */
static vector<Album> toVector(list<Album>& l)
{
    vector<Album> v;
    for (list<Album>::iterator it = l.begin(); it != l.end(); ++it) v.push_back(*it);
    assert(v.size() == l.size());
    return v;
}

int ArchivioMusicale::metodo1()
{
    vector<Album> albums = toVector(content);
    int n = albums.size();
    if (n == 0) return -1;
    int bestIndex = 0, bestCount = 0;
    for (int i = 0; i < n; i++)
    {
        int count = 0;
        for (int j = 0; j < n; j++)
            if (albums[j].getAutore() == albums[i].getAutore()) count++;
        // A tie leaves bestIndex at the earlier album, so the author who appears first wins.
        if (count > bestCount) { bestCount = count; bestIndex = i; }
    }
    int total = 0;
    for (int i = 0; i < n; i++)
        if (albums[i].getAutore() == albums[bestIndex].getAutore()) total += albums[i].getPrezzo();
    if (bestCount <= 0) return -1; // cannot happen: there is at least one album
    return total;
}

int ArchivioMusicale::metodo2()
{
    vector<Album> albums = toVector(content);
    int n = albums.size();
    if (n == 0) return -1;
    vector<int> prices(n);
    for (int i = 0; i < n; i++) prices[i] = albums[i].getPrezzo();
    /* selection sort, smallest first */
    for (int i = 0; i < n - 1; i++)
    {
        // Prices before i are already final, so the search for the smallest starts at i.
        int minPos = i;
        for (int j = i + 1; j < n; j++)
            if (prices[j] < prices[minPos]) minPos = j;
        if (minPos != i) { int tmp = prices[i]; prices[i] = prices[minPos]; prices[minPos] = tmp; }
    }
    // Checks the order that the next line depends on; it disappears when the program is built with
    // NDEBUG.
    for (int i = 1; i < n; i++) assert(prices[i - 1] <= prices[i]);
    // With 3, 8, 5, 1 the sorted prices are 1, 3, 5, 8 and index 2 gives 5.
    return prices[n / 2];
}

/*
 * Step 1: which albums get reached from start (their title is reached).
 */
static vector<bool> markReached(vector<Album>& albums, string start)
{
    int n = albums.size();
    vector<bool> visited(n, false);
    vector<int> todo;
    for (int i = 0; i < n; i++)
        if (albums[i].getTitolo() == start) { visited[i] = true; todo.push_back(i); }
    while (todo.size() > 0)
    {
        int cur = todo.back();
        todo.pop_back();
        string next = albums[cur].getCollegamentoA();
        for (int j = 0; j < n; j++)
            if (!visited[j] && albums[j].getTitolo() == next) { visited[j] = true; todo.push_back(j); }
    }
    return visited;
}

/*
 * Step 2: the links of the reached albums, each different one counted once.
 */
static int countDistinctLinks(vector<Album>& albums, vector<bool>& visited)
{
    int n = albums.size(), result = 0;
    for (int i = 0; i < n; i++)
    {
        // Links of unmarked albums are left out, as no chain from start leads through them.
        if (!visited[i]) continue;
        bool seenBefore = false;
        for (int k = 0; k < i; k++)
            if (visited[k] && albums[k].getCollegamentoA() == albums[i].getCollegamentoA()) seenBefore = true;
        if (!seenBefore) result++;
    }
    return result;
}

int ArchivioMusicale::metodo3()
{
    vector<Album> albums = toVector(content);
    int n = albums.size();
    if (n == 0) return -1;
    int best = 0;
    for (int i = 0; i < n; i++)
    {
        bool done = false;
        for (int k = 0; k < i; k++)
            if (albums[k].getTitolo() == albums[i].getTitolo()) done = true;
        // An earlier album with this title has already produced the same count.
        if (done) continue;
        vector<bool> visited = markReached(albums, albums[i].getTitolo());
        int r = countDistinctLinks(albums, visited);
        if (r > best) best = r;
    }
    return best;
}

int ArchivioMusicale::metodo4()
{
    vector<Album> albums = toVector(content);
    if (albums.size() == 0) return -1;
    // albums[0] is the first album of the list, because toVector keeps the order.
    vector<bool> visited = markReached(albums, albums[0].getTitolo());
    return countDistinctLinks(albums, visited);
}
