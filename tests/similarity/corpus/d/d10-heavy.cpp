/*
 * Answers the album queries through small helper structs that hold a reference to the list and
 * recompute what they are asked for by scanning it. One counts and sums per author, one sorts
 * prices, and one follows links from title to title. Nothing is indexed or cached, so each step of
 * a link walk costs a full pass over the albums. Empty content yields -1 before any helper is
 * used.
 */
#include <vector>
#include <string>
#include <set>
#include <numeric>
#include <algorithm>
#include "ArchivioMusicale.h"

int ArchivioMusicale::metodo1()
{
    struct ByAuthor
    {
        // A reference, not a copy, so the object must not outlive the list it was built from.
        const std::list<Album>& all;
        int howMany(const std::string& name) const
        {
            return static_cast<int>(std::count_if(all.begin(), all.end(),
                [&name](const Album& x) { return x.getAutore() == name; }));
        }
        int cost(const std::string& name) const
        {
            return std::accumulate(all.begin(), all.end(), 0,
                [&name](int acc, const Album& x) { return x.getAutore() == name ? acc + x.getPrezzo() : acc; });
        }
    };

    if (content.empty())
        return -1;

    const ByAuthor by{content};
    std::string lead = content.front().getAutore();
    int leadN = by.howMany(lead);
    for (const auto& x : content)
    {
        const int k = by.howMany(x.getAutore());
        // Strict comparison keeps the earlier author on a tie. Meeting the leader's later albums
        // gives k equal to leadN and changes nothing.
        if (k > leadN)
        {
            lead = x.getAutore();
            leadN = k;
        }
    }
    return by.cost(lead);
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;

    struct Prices
    {
        static std::vector<int> ascending(const std::list<Album>& all)
        {
            // Sized up front because transform writes over existing elements and does not append.
            std::vector<int> out(all.size());
            std::transform(all.begin(), all.end(), out.begin(), [](const Album& x) { return x.getPrezzo(); });
            std::sort(out.begin(), out.end());
            return out;
        }
    };
    const auto sorted = Prices::ascending(content);
    return sorted.at(sorted.size() / 2);
}

struct Walker
{
    const std::list<Album>& all;

    std::vector<std::string> next(const std::string& from) const
    {
        std::vector<std::string> res;
        for (const auto& x : all)
            if (x.getTitolo() == from)
                res.push_back(x.getCollegamentoA());
        return res;
    }

    int size(const std::string& origin) const
    {
        std::vector<std::string> queue{origin};
        std::set<std::string> found;
        // The body appends to queue, so the loop uses an index and reads the size again each time;
        // push_back may invalidate iterators. With A to B and B to A, from A the queue becomes A,
        // B, A and found holds 2 titles.
        for (std::size_t k = 0; k < queue.size(); ++k)
            for (const auto& y : next(queue[k]))
                if (found.insert(y).second)
                    queue.push_back(y);
        return static_cast<int>(found.size());
    }
};

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    return Walker{content}.size(content.front().getTitolo());
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    const Walker w{content};
    int most = -1;
    // Albums that share a title repeat the same walk, which costs time but cannot change the
    // maximum.
    for (const auto& x : content)
        most = std::max(most, w.size(x.getTitolo()));
    return most;
}
