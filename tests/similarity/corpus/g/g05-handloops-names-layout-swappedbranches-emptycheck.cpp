/*
 * Answers the album queries by rescanning the list through small counting helpers instead of
 * building indexes or a graph. Link reach is found by growing a set of titles one step at a time
 * until it stays the same size. An empty list makes each query return -1.
 */
#include "ArchivioMusicale.h"
#include <cstddef>
#include <set>
#include <string>

// Every helper only reads the list it is given.
namespace
{
using Collection = std::list<Album>;
using NameSet = std::set<std::string>;

int recordsOf(const Collection& coll, const std::string& who)
{
    int n = 0;
    for (const Album& r : coll)
        if (r.getAutore() == who)
            ++n;
    return n;
}

int spentOn(const Collection& coll, const std::string& who)
{
    int total = 0;
    for (const Album& r : coll)
        if (r.getAutore() == who)
            total += r.getPrezzo();
    return total;
}

// the titles one link away from any title in `sources`
NameSet oneStep(const Collection& coll, const NameSet& sources)
{
    NameSet out;
    for (const Album& r : coll)
        if (sources.count(r.getTitolo()) != 0)
            out.insert(r.getCollegamentoA());
    return out;
}

// grow the set until a step adds nothing
int closureSize(const Collection& coll, const std::string& origin)
{
    // Starts from what origin links to, not from origin itself, so origin joins only through a
    // cycle. For A to B, B to C, C to A the set grows from 1 to 2 to 3 titles, and one more round
    // confirms 3.
    NameSet closure = oneStep(coll, NameSet{origin});
    std::size_t before = 0;
    while (closure.size() != before)
    {
        // Taken before the insert, so the loop condition compares the sizes before and after this
        // step.
        before = closure.size();
        const NameSet more = oneStep(coll, closure);
        closure.insert(more.begin(), more.end());
    }
    return static_cast<int>(closure.size());
}
} // namespace

int ArchivioMusicale::metodo1()
{
    if (!content.empty())
    {
        std::string champion;
        int championRecords = 0;
        for (const Album& r : content)
        {
            const std::string who = r.getAutore();
            const int n = recordsOf(content, who);
            // Skipping equal counts lets the earliest author keep the lead on a tie; later albums
            // by the champion are skipped the same way.
            if (n <= championRecords)
                continue;
            championRecords = n;
            champion = who;
        }
        return spentOn(content, champion);
    }
    else
    {
        return -1;
    }
}

int ArchivioMusicale::metodo2()
{
    if (!content.empty())
    {
        std::multiset<int> costs;
        for (const Album& r : content)
            costs.insert(r.getPrezzo());
        auto pick = costs.begin();
        // A multiset keeps duplicates and iterates in ascending order, but its iterators only move
        // one step at a time. Five costs need 2 steps, reaching the third smallest.
        for (std::size_t step = 0; step < costs.size() / 2; ++step)
            ++pick;
        return *pick;
    }
    else
    {
        return -1;
    }
}

int ArchivioMusicale::metodo3()
{
    if (!content.empty())
    {
        // The set drops repeated titles, so each closure is computed once.
        NameSet starts;
        for (const Album& r : content)
            starts.insert(r.getTitolo());
        int widest = 0;
        for (const std::string& s : starts)
        {
            const int w = closureSize(content, s);
            if (!(w > widest))
                continue;
            widest = w;
        }
        return widest;
    }
    else
    {
        return -1;
    }
}

int ArchivioMusicale::metodo4()
{
    if (!content.empty())
        return closureSize(content, content.front().getTitolo());
    else
        return -1;
}
