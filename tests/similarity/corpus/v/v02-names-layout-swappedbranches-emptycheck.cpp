/*
 * Computes an author's price total, a median price and the reach of links between titles. Each
 * query puts its work inside the non-empty branch and otherwise falls through to -1. For the
 * reach, flatten copies titles and links into parallel vectors and countReach processes them in
 * layers, from the origin to the names one link away, then two, until a layer adds nothing new. It
 * is run once from the first title, or once per album to find the maximum.
 */
#include "ArchivioMusicale.h"
#include <cstddef>
#include <string>
#include <vector>

namespace
{
struct Flat
{
    // Shares its indexing with targets: names[k] is the title of the album whose link is
    // targets[k].
    std::vector<std::string> names;
    std::vector<std::string> targets;
};

Flat flatten(const std::list<Album> &src)
{
    Flat f;
    for (const Album &x : src)
    {
        f.names.push_back(x.getTitolo());
        f.targets.push_back(x.getCollegamentoA());
    }
    return f;
}

int countReach(const Flat &f, const std::string &origin)
{
    // Doubles as the number of albums and as the position that means no album was found.
    const std::size_t m = f.names.size();
    std::vector<std::string> orphans;
    std::vector<bool> doneSlot(m, false);
    std::vector<bool> doneOrphan;
    std::vector<std::string> layer{origin};
    int found = 0;
    for (unsigned lvl = 1; !layer.empty(); ++lvl)
    {
        std::vector<std::string> upcoming;
        for (const std::string &cur : layer)
        {
            for (std::size_t k = 0; k < m; ++k)
            {
                if (f.names[k] == cur)
                {
                    const std::string &to = f.targets[k];
                    std::size_t pos = m;
                    // Stops at the first album with the wanted title, so that a name borne by
                    // several albums maps to one position and is counted once.
                    for (std::size_t q = 0; q < m; ++q)
                        if (f.names[q] == to) { pos = q; break; }
                    if (pos >= m)
                    {
                        std::size_t o = 0;
                        while (o < orphans.size() && orphans[o] != to) ++o;
                        // doneOrphan is read only at an index that was found; both vectors grow
                        // together below, so that index exists in each.
                        if (o < orphans.size() && doneOrphan[o]) continue;
                        orphans.push_back(to);
                        doneOrphan.push_back(true);
                    }
                    else
                    {
                        // This test ends cyclic walks. For A to B and B to A from A, the layers
                        // are A, B, A; the third finds B already done and leaves the next layer
                        // empty, for a result of 2.
                        if (doneSlot[pos]) continue;
                        doneSlot[pos] = true;
                    }
                    ++found;
                    upcoming.push_back(to);
                }
            }
        }
        // Hands the new names over as the next layer and leaves the old ones in upcoming, which is
        // discarded at the end of the round.
        layer.swap(upcoming);
        (void)lvl;
    }
    return found;
}
}

int ArchivioMusicale::metodo1()
{
    if (!content.empty())
    {
        std::vector<std::string> authors;
        std::vector<int> prices;
        for (const Album &x : content)
        {
            authors.push_back(x.getAutore());
            prices.push_back(x.getPrezzo());
        }
        const std::size_t m = authors.size();
        std::size_t top = 0;
        int topCnt = 0;
        for (std::size_t k = 0; k < m; ++k)
        {
            int cnt = 0;
            for (std::size_t q = 0; q < m; ++q) cnt += (authors[q] != authors[k]) ? 0 : 1;
            // Equal counts are skipped too, so the first author with the highest count is kept.
            // The first album passes because it matches itself and cnt is at least 1.
            if (cnt <= topCnt) continue;
            topCnt = cnt;
            top = k;
        }
        int total = 0;
        for (std::size_t q = 0; q < m; ++q)
            if (authors[q] == authors[top]) total += prices[q];
        return total;
    }
    return -1;
}

int ArchivioMusicale::metodo2()
{
    if (!content.empty())
    {
        std::vector<int> v;
        for (const Album &x : content) v.push_back(x.getPrezzo());
        const std::size_t m = v.size();
        std::size_t k = 0;
        while (k < m)
        {
            // The k != 0 test protects the read of v[k - 1] and turns the walk forward again after
            // a price has moved to the front.
            if (k != 0 && v[k - 1] > v[k])
            {
                int tmp = v[k]; v[k] = v[k - 1]; v[k - 1] = tmp;
                --k;
            }
            else
                ++k;
        }
        // v is fully sorted once k reaches m. Four prices 10 20 30 40 give index 4 >> 1 = 2, so
        // 30, while three prices give the true middle at index 1.
        return v[m >> 1];
    }
    return -1;
}

int ArchivioMusicale::metodo3()
{
    if (!content.empty())
    {
        Flat f = flatten(content);
        int best = 0;
        for (std::size_t k = 0; k < f.names.size(); ++k)
        {
            // countReach keeps its flags in locals, so each start begins with nothing marked and
            // the order of the starts does not affect the maximum.
            int c = countReach(f, f.names[k]);
            best = c <= best ? best : c;
        }
        return best;
    }
    return -1;
}

int ArchivioMusicale::metodo4()
{
    if (!content.empty())
    {
        Flat f = flatten(content);
        return countReach(f, f.names[0]);
    }
    return -1;
}
