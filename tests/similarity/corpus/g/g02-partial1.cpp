/*
 * Answers four questions about the album list: what the most frequent author's albums cost in
 * total, the middle price, and how many titles can be reached through links, at best and from the
 * first album. An empty list gives -1 throughout. Both link queries use one breadth-first search
 * that rescans the whole list for each title it takes off the queue.
 */
#include "ArchivioMusicale.h"
#include <map>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

typedef std::vector<int> IntVec;

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    std::map<std::string, int> howMany;
    std::map<std::string, int> firstAt;
    int idx = 0;
    for (const Album &rec : content)
    {
        howMany[rec.getAutore()] += 1;
        firstAt.emplace(rec.getAutore(), idx);   // keeps the first one only
        idx += 1;
    }
    std::string leader;
    int leaderN = 0, leaderAt = 0;
    for (const auto &kv : howMany)
    {
        int n = kv.second;
        int at = firstAt[kv.first];
        // The map runs in name order, so ties need the stored position: if two authors have 2
        // albums each and first appear at 0 and 1, the one at 0 wins.
        if (n > leaderN || (n == leaderN && at < leaderAt))
        {
            leader = kv.first;
            leaderN = n;
            leaderAt = at;
        }
    }
    int sum = 0;
    for (const Album &rec : content)
        if (rec.getAutore() == leader)
            sum += rec.getPrezzo();
    return sum;
}

// recursive quicksort, Lomuto partition
static void quick(IntVec &v, int lo, int hi)
{
    if (lo >= hi)
        return;
    int pivot = v[hi], i = lo;
    for (int j = lo; j < hi; ++j)
        if (v[j] < pivot)
            std::swap(v[i++], v[j]);
    // Positions lo to i - 1 now hold values below the pivot, so this swap puts the pivot in its
    // final place and both calls leave it out.
    std::swap(v[i], v[hi]);
    quick(v, lo, i - 1);
    quick(v, i + 1, hi);
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    IntVec v;
    v.reserve(content.size());
    for (std::list<Album>::const_iterator p = content.begin(); p != content.end(); ++p)
        v.push_back(p->getPrezzo());
    quick(v, 0, (int)v.size() - 1);
    // An even count takes the upper middle: 4 prices give index 2.
    return v[v.size() / 2];
}

static int bfsCount(const std::list<Album> &all, const std::string &from)
{
    std::unordered_map<std::string, bool> visited;
    std::queue<std::string> q;
    q.push(from);
    int count = 0;
    while (!q.empty())
    {
        std::string t = q.front();
        q.pop();
        for (std::list<Album>::const_iterator p = all.begin(); p != all.end(); ++p)
        {
            if (p->getTitolo() != t)
                continue;
            std::string l = p->getCollegamentoA();
            // The start is not marked beforehand, so it counts only when a link leads back to it:
            // A to B and B to A gives 2 from A.
            if (!visited[l])
            {
                visited[l] = true;
                ++count;
                q.push(l);
            }
        }
    }
    return count;
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    int best = 0;
    for (std::list<Album>::const_iterator p = content.begin(); p != content.end(); ++p)
    {
        int c = bfsCount(content, p->getTitolo());
        best = c > best ? c : best;
    }
    return best;
}

int ArchivioMusicale::metodo4()
{
    return content.empty() ? -1 : bfsCount(content, content.front().getTitolo());
}
