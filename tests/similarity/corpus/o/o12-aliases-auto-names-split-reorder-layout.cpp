/*
 * Works out four album statistics from sorted pair tables: author with price for the totals, and
 * title with link for the reachability counts. The link queries build the table with sortedPairs,
 * then hopsFrom calls expand for the origin and for each title queued after it. gotNames and queue
 * hold the same titles, one sorted for lookup and one in order of discovery. An empty list gives
 * -1.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

using Row = std::pair<std::string, int>;
using Arc = std::pair<std::string, std::string>;
using PairList = std::vector<Arc>;
using Names = std::vector<std::string>;

static bool priceLess(const Album &x, const Album &y) { return x.getPrezzo() < y.getPrezzo(); }
// This is a less-than on the title alone. Two pairs count as the same source when neither is less
// than the other.
static bool sameSource(const Arc &x, const Arc &y) { return x.first < y.first; }

static PairList sortedPairs(const std::list<Album> &lst)
{
    PairList pairs;
    for (const auto &al : lst)
        pairs.push_back(Arc(al.getTitolo(), al.getCollegamentoA()));
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

// puts name in the sorted `gotNames`; false if it is there already
static bool remember(Names &gotNames, const std::string &name)
{
    // The position found is both where a duplicate would sit and where the insert keeps the order.
    auto where = std::lower_bound(gotNames.begin(), gotNames.end(), name);
    if (where != gotNames.end() && *where == name)
        return false;
    gotNames.insert(where, name);
    return true;
}

// the pairs leaving `from`, found by binary search
static void expand(const PairList &pairs, const std::string &from, Names &gotNames, Names &queue)
{
    // The copy matters: `from` can refer to an element of queue, and the push_back below may move
    // the queue's storage.
    Arc probe(from, "");
    auto first = std::lower_bound(pairs.begin(), pairs.end(), probe, sameSource);
    auto last = std::upper_bound(first, pairs.end(), probe, sameSource);
    for (; first != last; ++first)
        if (remember(gotNames, first->second))
            queue.push_back(first->second);
}

// The origin is expanded without being remembered, so it counts only when a link returns to it. A
// to B, B to C and C to B gives 2 from A.
static int hopsFrom(const PairList &pairs, const std::string &origin)
{
    Names gotNames, queue;
    expand(pairs, origin, gotNames, queue);
    // queue grows inside the loop, so an index is used, and the size is checked again each time.
    // The loop ends because a title is queued at most once.
    for (std::size_t head = 0; head < queue.size(); ++head)
        expand(pairs, queue[head], gotNames, queue);
    return (int)gotNames.size();
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::vector<Album> copy(content.begin(), content.end());
    std::sort(copy.begin(), copy.end(), priceLess);
    return copy[copy.size() / 2].getPrezzo();
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    std::vector<Row> table;
    for (const auto &al : content)
        table.push_back(Row(al.getAutore(), al.getPrezzo()));
    std::sort(table.begin(), table.end());

    long maxSeen = 0;
    std::string top;
    for (const auto &al : content)
    {
        auto name = al.getAutore();
        // Subtracts the first row of the name from the position after its last one. The extreme
        // int values cover any price in between.
        long n = std::upper_bound(table.begin(), table.end(), Row(name, INT_MAX)) -
                 std::lower_bound(table.begin(), table.end(), Row(name, INT_MIN));
        // The strict comparison, together with walking content in list order, leaves a tie with
        // the earlier author.
        if (n > maxSeen)
        {
            top = name;
            maxSeen = n;
        }
    }
    int paid = 0;
    // Rows of one author are adjacent, so the sum can stop at the first different name.
    for (auto r = std::lower_bound(table.begin(), table.end(), Row(top, INT_MIN));
         r != table.end() && r->first == top; ++r)
        paid += r->second;
    return paid;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    return hopsFrom(sortedPairs(content), content.front().getTitolo());
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    auto pairs = sortedPairs(content);
    int top = -1;
    for (std::size_t i = 0; i < pairs.size(); ++i)
    {
        // Equal titles are neighbours after sorting, so comparing with the previous pair walks
        // each title once. Titles A, A, B start walks at indexes 0 and 2.
        if (i > 0 && pairs[i].first == pairs[i - 1].first)
            continue;
        int r = hopsFrom(pairs, pairs[i].first);
        if (r > top)
            top = r;
    }
    return top;
}
