/*
 * Computes the album queries with ordered containers and, for the link queries, a closed matrix of
 * which title leads to which. One function serves both link queries: a null pointer asks for the
 * largest row over all albums, a title asks for its own row. Each query returns -1 on an empty
 * list before touching its first element.
 */
#include "ArchivioMusicale.h"
#include <map>
#include <set>
#include <string>
#include <vector>

// Size of the row of `start` in the closure of the link matrix, or for
// every album's title the largest row when start is null.
static int closureRows(const std::list<Album>& albums, const std::string* start)
{
    struct Matrix
    {
        std::map<std::string, int> id;
        std::vector<std::vector<bool>> m;
        void add(const std::string& t)
        {
            if (id.find(t) == id.end())
            {
                // Read before id[t] inserts the key, so ids run 0, 1, 2 without gaps and can index
                // the matrix.
                auto next = static_cast<int>(id.size());
                id[t] = next;
            }
        }
        int row(const std::string& t)
        {
            auto n = 0;
            // The title must already have been added: for an unknown one, id[t] would create an
            // entry with id 0 and read row 0.
            for (auto b : m[id[t]])
                n += b ? 1 : 0;
            return n;
        }
    } mx;

    for (const auto& a : albums)
    {
        mx.add(a.getTitolo());
        mx.add(a.getCollegamentoA());
    }
    const auto n = mx.id.size();
    // The matrix can be sized only now, when all titles and links have their ids.
    mx.m.assign(n, std::vector<bool>(n, false));
    for (const auto& a : albums)
        mx.m[mx.id[a.getTitolo()]][mx.id[a.getCollegamentoA()]] = true;
    // The intermediate title k must be the outer loop, so that chains through lower ids are
    // complete before k joins them.
    for (auto k = 0u; k < n; ++k)
        for (auto i = 0u; i < n; ++i)
            if (mx.m[i][k])
                for (auto j = 0u; j < n; ++j)
                    if (mx.m[k][j])
                        mx.m[i][j] = true;

    if (start != nullptr)
        return mx.row(*start);
    auto best = -1;
    for (const auto& a : albums)
    {
        auto r = mx.row(a.getTitolo());
        if (r > best)
            best = r;
    }
    return best;
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    std::map<std::string, int> count;
    std::vector<std::string> order;
    for (const auto& a : content)
        if (count[a.getAutore()]++ == 0)
            order.push_back(a.getAutore());
    auto top = order[0];
    // Walking the authors by first appearance with a strict comparison gives ties to the earliest
    // one.
    for (const auto& author : order)
        if (count[author] > count[top])
            top = author;
    auto sum = 0;
    for (const auto& a : content)
        if (a.getAutore() == top)
            sum += a.getPrezzo();
    return sum;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::multiset<int> prices;
    for (const auto& a : content)
        prices.insert(a.getPrezzo());
    auto it = prices.begin();
    // Four prices take two steps, landing on the third smallest.
    for (auto i = 0u; i < prices.size() / 2; ++i)
        ++it;
    return *it;
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    return closureRows(content, nullptr);
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    const auto first = content.front().getTitolo();
    return closureRows(content, &first);
}
