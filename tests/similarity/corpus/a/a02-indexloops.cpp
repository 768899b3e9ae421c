/*
 * Answers four queries on a vector copy of the album list, walking it with iterators, and returns
 * -1 when it is empty. Two of them pick the author with the most albums and the middle price. The
 * other two count the distinct links reachable from a title through a shared helper, which marks
 * albums rather than titles. No vector of albums changes size after it is built, so iterators into
 * it stay valid throughout.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <vector>

// All four queries copy the list into a vector first so that albums can be
// reached by position.

int ArchivioMusicale::metodo1()
{
    std::vector<Album> albums(content.begin(), content.end());
    if (albums.empty())
        return -1;

    std::vector<Album>::iterator leader = albums.begin();
    // Starts below any real count, so the first album always becomes the leader.
    int leaderCount = -1;
    for (std::vector<Album>::iterator i = albums.begin(); i != albums.end(); ++i)
    {
        int count = 0;
        for (std::vector<Album>::iterator j = albums.begin(); j != albums.end(); ++j)
            if (j->getAutore() == i->getAutore())
                count++;
        // Albums of one author all get the same count, so the strict comparison leaves leader at
        // the first album of the winning author, and on a tie at the author who appears first.
        if (count > leaderCount)
        {
            leaderCount = count;
            leader = i;
        }
    }

    int total = 0;
    for (std::vector<Album>::iterator j = albums.begin(); j != albums.end(); ++j)
        if (j->getAutore() == leader->getAutore())
            total += j->getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2()
{
    std::vector<Album> albums(content.begin(), content.end());
    if (albums.empty())
        return -1;

    // Sized in advance because the loop writes through p, which moves in step with i and must have
    // an element to land on.
    std::vector<int> prices(albums.size());
    std::vector<int>::iterator p = prices.begin();
    for (std::vector<Album>::iterator i = albums.begin(); i != albums.end(); ++i, ++p)
        *p = i->getPrezzo();
    std::sort(prices.begin(), prices.end());
    // For an even count this is the upper middle: prices 10, 40, 20, 30 sort to 10, 20, 30, 40,
    // and offset 2 gives 30.
    return *(prices.begin() + prices.size() / 2);
}

// Marks the albums whose title is reached from albums[start]'s title. The
// reached titles are then exactly the links of the marked albums.
static int reachedFrom(const std::vector<Album>& albums, std::vector<Album>::const_iterator start)
{
    std::size_t n = albums.size();
    // One flag per album by position; subtracting albums.begin() turns an iterator into that
    // position.
    std::vector<bool> marked(n, false);
    std::vector<std::vector<Album>::const_iterator> work;
    // Several albums may share the starting title, and the links of all of them belong to the
    // walk.
    for (std::vector<Album>::const_iterator i = albums.begin(); i != albums.end(); ++i)
        if (i->getTitolo() == start->getTitolo())
        {
            marked[i - albums.begin()] = true;
            work.push_back(i);
        }

    // The loop uses an index because push_back below may reallocate work, which would invalidate
    // an iterator into it. Each album is marked before it is queued, so it enters once and cycles
    // end.
    for (std::size_t w = 0; w < work.size(); w++)
    {
        std::string target = work[w]->getCollegamentoA();
        for (std::vector<Album>::const_iterator k = albums.begin(); k != albums.end(); ++k)
            if (!marked[k - albums.begin()] && k->getTitolo() == target)
            {
                marked[k - albums.begin()] = true;
                work.push_back(k);
            }
    }

    // count each link once: only where no earlier marked album has it
    int distinct = 0;
    // Take albums A to B, B to C and B to A, starting at A. All three get marked, their links B, C
    // and A differ, and the result is 3, although no album is titled C.
    for (std::vector<Album>::const_iterator i = albums.begin(); i != albums.end(); ++i)
    {
        if (!marked[i - albums.begin()])
            continue;
        bool seenBefore = false;
        for (std::vector<Album>::const_iterator j = albums.begin(); j != i; ++j)
            if (marked[j - albums.begin()] && j->getCollegamentoA() == i->getCollegamentoA())
                seenBefore = true;
        if (!seenBefore)
            distinct++;
    }
    return distinct;
}

int ArchivioMusicale::metodo3()
{
    std::vector<Album> albums(content.begin(), content.end());
    if (albums.empty())
        return -1;

    int best = -1;
    for (std::vector<Album>::const_iterator i = albums.begin(); i != albums.end(); ++i)
    {
        // an album with the title of an earlier one gives the same walk
        bool repeated = false;
        for (std::vector<Album>::const_iterator j = albums.begin(); j != i && !repeated; ++j)
            repeated = j->getTitolo() == i->getTitolo();
        // Skipping repeats only saves work, as the maximum would not change.
        if (!repeated)
            best = std::max(best, reachedFrom(albums, i));
    }
    return best;
}

int ArchivioMusicale::metodo4()
{
    std::vector<Album> albums(content.begin(), content.end());
    if (albums.empty())
        return -1;
    // Position 0 is the first album of the list, since the copy keeps its order.
    return reachedFrom(albums, albums.begin());
}
