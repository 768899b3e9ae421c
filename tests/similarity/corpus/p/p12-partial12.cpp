/*
 * Uses two styles for the four questions. Author income and middle price come from vectors filled
 * from the list and handled with index loops, while link reach comes from a generic closure
 * template that rescans the container for each title it takes up. An empty list gives -1
 * everywhere.
 */
#include "ArchivioMusicale.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1()
{
    std::vector<std::string> who;
    std::vector<int> paid;
    for (std::list<Album>::iterator q = content.begin(); q != content.end(); ++q)
    {
        who.push_back(q->getAutore());
        paid.push_back(q->getPrezzo());
    }
    // who[x] and paid[x] belong to the same album, as both are pushed together.
    int len = (int)who.size();
    if (len == 0)
        return -1;

    int x, y, matches, top = 0, where = 0, acc = 0;
    for (x = 0; x < len; x++)
    {
        matches = 0;
        for (y = 0; y < len; y++)
            if (strcmp(who[x].c_str(), who[y].c_str()) == 0)
                matches++;
        // Strictly greater, so the first author to reach the top count stays.
        if (matches > top)
        {
            top = matches;
            where = x;
        }
    }
    for (y = 0; y < len; y++)
        if (strcmp(who[where].c_str(), who[y].c_str()) == 0)
            acc += paid[y];
    return acc;
}

int ArchivioMusicale::metodo2()
{
    std::vector<int> arr;
    for (std::list<Album>::iterator q = content.begin(); q != content.end(); ++q)
        arr.push_back(q->getPrezzo());
    int len = (int)arr.size();
    if (len == 0)
        return -1;

    int x, y, tmp, moved;
    /* exchange neighbours until nothing moves */
    for (x = 0; x < len - 1; x++)
    {
        moved = 0;
        for (y = 0; y < len - 1 - x; y++)
            if (arr[y] > arr[y + 1])
            {
                tmp = arr[y];
                arr[y] = arr[y + 1];
                arr[y + 1] = tmp;
                moved = 1;
            }
        // No exchange in a full pass means the prices are sorted; for 1, 2, 3 this stops after one
        // pass.
        if (moved == 0)
            break;
    }
    // Index 2 for both 4 and 5 prices: the upper middle, or the exact one.
    return arr[len / 2];
}

// Any container of albums; the two accessors say which ends of a link to read.
template <typename Records, typename From, typename To>
int closureSize(const Records& items, const std::string& seed, From from, To to)
{
    // Without the seed, which joins only if a link points to it.
    std::set<std::string> inside;
    std::vector<std::string> agenda{seed};
    while (!agenda.empty())
    {
        // A copy, because pop_back destroys the element in the vector.
        const std::string node = agenda.back();
        agenda.pop_back();
        // For an album leaving `node`, its target is inserted, and queued only if it was new. The
        // title is tested first, so links of other albums are not recorded.
        for (const auto& r : items)
            if (from(r) == node && inside.insert(to(r)).second)
                agenda.push_back(to(r));
    }
    return static_cast<int>(inside.size());
}

template <typename Records>
int linkClosure(const Records& items, const std::string& seed)
{
    // Binds the link direction: from an album's title to its link. Swapping the two accessors
    // would follow links backwards.
    return closureSize(items, seed, [](const Album& a) { return a.getTitolo(); },
                       [](const Album& a) { return a.getCollegamentoA(); });
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    // Starting at 0 is enough: each start title belongs to an album, so its closure holds at least
    // that album's link.
    int largest = 0;
    for (const auto& r : content)
    {
        const int sizeHere = linkClosure(content, r.getTitolo());
        largest = sizeHere > largest ? sizeHere : largest;
    }
    return largest;
}

int ArchivioMusicale::metodo4()
{
    return content.empty() ? -1 : linkClosure(content, content.front().getTitolo());
}
