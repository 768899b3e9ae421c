/*
 * Produces the author, price and link figures with a separate technique for each. Per-author maps
 * feed the choice of the leading artist, a counting sort finds the middle price, a queue search
 * over a title index gives the largest reach, and a recursive walk over the list gives the first
 * album's reach. The two link searches build their data independently, but both count distinct
 * targets and end on cycles by expanding only newly found ones. An empty list returns -1.
 */
#include "ArchivioMusicale.h"
#include <map>
#include <queue>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    std::map<std::string, int> howMany, spent, firstAt;
    int idx = 0;
    for (const auto &rec : content)
    {
        const auto artist = rec.getAutore();
        if (!firstAt.count(artist))
            firstAt[artist] = idx;
        ++howMany[artist];
        spent[artist] += rec.getPrezzo();
        ++idx;
    }
    std::string pick;
    int pickN = 0, pickAt = 0;
    for (const auto &kv : howMany)
    {
        const int at = firstAt[kv.first];
        // Two artists with equal counts are separated by the smaller index, since howMany is
        // visited in name order.
        if (kv.second > pickN || (kv.second == pickN && at < pickAt))
        {
            pick = kv.first;
            pickN = kv.second;
            pickAt = at;
        }
    }
    return spent[pick];
}

// counting sort between the lowest and the highest price
int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    // Both bounds start from a real price, so they are right even when all prices are negative or
    // equal.
    int low = content.front().getPrezzo(), high = low;
    for (const Album &a : content)
    {
        if (a.getPrezzo() < low)
            low = a.getPrezzo();
        if (a.getPrezzo() > high)
            high = a.getPrezzo();
    }
    int width = high - low + 1;
    // The trailing () zeroes the counters, which the increments below rely on.
    int *bucket = new int[width]();
    for (const Album &a : content)
        bucket[a.getPrezzo() - low]++;
    int left = content.size() / 2;
    int value = low;
    // Walks up the prices until left falls inside a bucket. For 3, 5, 5, 9, left starts at 2;
    // price 3 takes one, price 4 none, and price 5 holds two, more than the 1 left, so 5 is
    // returned.
    while (left >= bucket[value - low])
    {
        left -= bucket[value - low];
        value++;
    }
    delete[] bucket;
    return value;
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    std::map<std::string, std::vector<std::string>> out;
    for (const auto &rec : content)
        out[rec.getTitolo()].push_back(rec.getCollegamentoA());
    auto levelWalk = [&out](const std::string &origin) {
        std::set<std::string> got;
        std::queue<std::string> line;
        line.push(origin);
        while (!line.empty())
        {
            const auto now = line.front();
            line.pop();
            // Looked up with find so that the map being iterated below gains no keys.
            const auto hit = out.find(now);
            if (hit == out.end())
                continue;
            for (const auto &to : hit->second)
                if (got.find(to) == got.end())
                {
                    got.insert(to);
                    line.push(to);
                }
        }
        return (int)got.size();
    };
    int top = 0;
    for (const auto &kv : out)
    {
        const int n = levelWalk(kv.first);
        if (n > top)
            top = n;
    }
    return top;
}

// depth first on the list, straight from the first album
static void follow(const std::list<Album> &albums, const std::string &from, std::unordered_set<std::string> &seen)
{
    // The title test comes first, so only links of matching albums are inserted. insert reports
    // true just once per target, which bounds the recursion depth by the number of distinct
    // targets.
    for (const Album &a : albums)
        if (a.getTitolo() == from && seen.insert(a.getCollegamentoA()).second)
            follow(albums, a.getCollegamentoA(), seen);
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    std::unordered_set<std::string> seen;
    follow(content, content.front().getTitolo(), seen);
    return seen.size();
}
