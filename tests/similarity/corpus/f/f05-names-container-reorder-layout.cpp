/*
 * Derives price and link figures from the album list, holding intermediate results in deques.
 * countFrom expands titles in waves, using targetsOf to turn a title into the links of the albums
 * that bear it; metodo4 runs it for the first album and metodo3 for each album, keeping the
 * largest result. The other two methods work on prices and authors alone. An empty list yields -1
 * throughout.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <deque>
#include <iterator>
#include <numeric>
#include <set>
#include <string>

namespace
{
std::set<std::string> targetsOf(const std::string &name, const std::list<Album> &records)
{
    std::set<std::string> result;
    std::for_each(records.begin(), records.end(), [&](const Album &r) {
        if (r.getTitolo() == name)
            result.insert(r.getCollegamentoA());
    });
    return result;
}

// Returns the number of distinct titles at the end of one or more links from origin; origin itself
// is included only if some chain returns to it.
int countFrom(const std::string &origin, const std::list<Album> &records)
{
    std::deque<std::string> wave{origin};
    std::set<std::string> got;
    while (!wave.empty())
    {
        std::deque<std::string> upcoming;
        for (const std::string &name : wave)
        {
            std::set<std::string> tg = targetsOf(name, records);
            // Testing and recording happen in one step, so two names in the same wave that share a
            // target queue it once.
            std::copy_if(tg.begin(), tg.end(), std::back_inserter(upcoming),
                         [&](const std::string &x) { return got.insert(x).second; });
        }
        // The loop ends when a wave finds nothing new: A to B, B to C gives waves A, B, C, then an
        // empty one, and returns 2.
        wave.swap(upcoming);
    }
    return static_cast<int>(got.size());
}
} // namespace

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    return countFrom(content.front().getTitolo(), content);
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    std::deque<int> found;
    std::transform(content.begin(), content.end(), std::back_inserter(found),
                   [this](const Album &r) { return countFrom(r.getTitolo(), content); });
    // Dereferencing the maximum is valid because found has one entry per album and content is not
    // empty.
    return *std::max_element(found.begin(), found.end());
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::deque<int> cost(content.size());
    std::transform(content.begin(), content.end(), cost.begin(), [](const Album &r) { return r.getPrezzo(); });
    std::sort(cost.begin(), cost.end());
    // Integer division picks index 2 of 5 prices and also index 2 of 4.
    return cost[cost.size() / 2];
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    auto byArtist = [](const std::string &who) { return [who](const Album &r) { return r.getAutore() == who; }; };
    std::deque<long> tally;
    std::transform(content.begin(), content.end(), std::back_inserter(tally), [&](const Album &r) {
        return std::count_if(content.begin(), content.end(), byArtist(r.getAutore()));
    });
    // max_element keeps the first of equal maxima: the earliest album
    auto top = std::next(content.begin(), std::distance(tally.begin(), std::max_element(tally.begin(), tally.end())));
    // who is fixed before summing, so the total covers the top album's artist wherever the albums
    // stand in the list.
    const std::string who = top->getAutore();
    return std::accumulate(content.begin(), content.end(), 0,
                           [&](int acc, const Album &r) { return r.getAutore() == who ? acc + r.getPrezzo() : acc; });
}
