/*
 * Produces author, price and link figures from content mainly through standard algorithms.
 * rippleFrom explores links breadth-first from a title and returns how many titles it reached;
 * metodo3 takes the largest such count over all albums and metodo4 uses the first album. metodo1
 * tallies albums per author before summing the leader's prices, and metodo2 draws the middle price
 * from a heap. Each method returns -1 if content is empty.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <map>
#include <numeric>
#include <queue>
#include <string>
#include <vector>

static int rippleFrom(const std::list<Album> &all, const std::string &root)
{
    // Doubles as the visited set; the stored depths are not read back, only the number of keys.
    // root enters only if a link points to it.
    std::map<std::string, int> depth;
    std::queue<std::string> wave;
    wave.push(root);
    int d = 0;
    while (!wave.empty())
    {
        // All titles found in this pass lie d links from root: with A->B, B->C, starting at A, B
        // gets 1 and C gets 2.
        ++d;
        std::queue<std::string> nextWave;
        while (!wave.empty())
        {
            std::string t = wave.front();
            wave.pop();
            std::for_each(all.begin(), all.end(), [&](const Album &x) {
                // Leaves only the lambda, so for_each goes on to the next album.
                if (x.getTitolo() != t) return;
                const std::string to = x.getCollegamentoA();
                if (depth.count(to) == 0)
                {
                    depth[to] = d;
                    nextWave.push(to);
                }
            });
        }
        wave = nextWave;
    }
    return static_cast<int>(depth.size());
}

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    std::vector<std::string> names;
    // Runs parallel to names: n[k] counts the albums of names[k], so both must be extended
    // together.
    std::vector<int> n;
    for (const Album &x : content)
    {
        auto at = std::find(names.begin(), names.end(), x.getAutore());
        if (at == names.end())
        {
            names.push_back(x.getAutore());
            n.push_back(1);
        }
        else
            n[static_cast<std::size_t>(at - names.begin())]++;
    }
    // Returns the first of equal maxima, which is the author met earliest in content.
    auto peak = std::max_element(n.begin(), n.end());
    const std::string who = names[static_cast<std::size_t>(peak - n.begin())];
    return std::accumulate(content.begin(), content.end(), 0, [&who](int s, const Album &x) {
        return x.getAutore() == who ? s + x.getPrezzo() : s;
    });
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::priority_queue<int, std::vector<int>, std::greater<int>> pq;
    std::for_each(content.begin(), content.end(), [&pq](const Album &x) { pq.push(x.getPrezzo()); });
    // std::greater keeps the smallest price on top. Dropping size / 2 of them leaves at least one:
    // from 1, 2, 3, 4 two go and 3 remains.
    for (std::size_t k = content.size() / 2; k > 0; --k) pq.pop();
    return pq.top();
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    // Sized in advance because transform writes into existing elements.
    std::vector<int> sizes(content.size());
    std::transform(content.begin(), content.end(), sizes.begin(),
                   [this](const Album &x) { return rippleFrom(content, x.getTitolo()); });
    return *std::max_element(sizes.begin(), sizes.end());
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    return rippleFrom(content, content.front().getTitolo());
}
