#include "ArchivioMusicale.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// Sweep all records again and again; stop on the first sweep that finds
// nothing new. A link counts when its record's title is the source or is
// already in the result.
static int sweepUntilStable(const std::list<Album>& records, const std::string& source)
{
    std::unordered_set<std::string> result;
    auto newInSweep = 1;
    auto sweeps = 0;
    while (newInSweep > 0)
    {
        newInSweep = 0;
        ++sweeps;
        for (const auto& rec : records)
        {
            const auto title = rec.getTitolo();
            if (title != source && result.count(title) == 0) continue;
            if (result.insert(rec.getCollegamentoA()).second) newInSweep++;
        }
    }
    assert(sweeps <= static_cast<int>(records.size()) + 1);
    return static_cast<int>(result.size());
}

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    std::unordered_map<std::string, int> perArtist;
    for (const auto& rec : content) perArtist[rec.getAutore()]++;
    auto peak = 0;
    for (const auto& kv : perArtist) peak = std::max(peak, kv.second);
    // list order: the first author reaching the peak owns the earliest album
    std::string artist;
    for (const auto& rec : content)
    {
        if (perArtist[rec.getAutore()] == peak)
        {
            artist = rec.getAutore();
            break;
        }
    }
    auto sum = 0;
    auto seen = 0;
    for (const auto& rec : content)
    {
        if (rec.getAutore() != artist) continue;
        sum += rec.getPrezzo();
        ++seen;
    }
    if (seen != peak) return -1;  // never: the peak was counted on the same list
    return sum;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::vector<int> amounts;
    for (const auto& rec : content) amounts.push_back(rec.getPrezzo());
    const auto mid = amounts.size() / 2;
    std::partial_sort(amounts.begin(), amounts.begin() + mid + 1, amounts.end());
    return amounts[mid];
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    std::unordered_set<std::string> tried;
    auto widest = -1;
    for (const auto& rec : content)
    {
        if (!tried.insert(rec.getTitolo()).second) continue;
        widest = std::max(widest, sweepUntilStable(content, rec.getTitolo()));
    }
    return widest;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    return sweepUntilStable(content, content.front().getTitolo());
}
