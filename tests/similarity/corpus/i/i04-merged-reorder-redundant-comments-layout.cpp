/*
 * Computes four figures over the album list `content`: the total price of the most frequent
 * author's albums, the upper median price, the largest number of titles that links reach from one
 * album, and the number they reach from the first album. The last two turn the list into a map
 * from title to targets with linksOf and pass it to reachableCount, which searches it breadth
 * first. An empty list gives -1 in all four.
 */
#include "ArchivioMusicale.h"
#include <map>
#include <string>
#include <vector>
#include <sstream>

static std::map<std::string, std::vector<std::string>> linksOf(const std::list<Album>& sample)
{
    std::map<std::string, std::vector<std::string>> links;
    // operator[] creates the vector at a title's first album, so albums that share a title pool
    // their targets under one key.
    for (const Album& album : sample) links[album.getTitolo()].push_back(album.getCollegamentoA());
    return links;
}

/* breadth first: distance[t] = how many links from the origin */
static int reachableCount(const std::map<std::string, std::vector<std::string>>& links, const std::string& origin)
{
    // The origin is not entered here, so it counts only if a link leads back to it: A->B alone
    // gives 1 from A, A->B with B->A gives 2.
    std::map<std::string, int> distance;
    std::vector<std::string> level{origin};
    int depth = 0;
    std::ostringstream trace;
    while (!level.empty())
    {
        ++depth;
        trace << "level " << depth << ": " << level.size() << " titles\n";
        std::vector<std::string> nextLevel;
        for (const std::string& title : level)
        {
            const auto out = links.find(title);
            // A target that is no album's title has no key; it was counted when found but leads no
            // further.
            if (out == links.end()) continue;
            for (const std::string& target : out->second)
                if (distance.count(target) == 0)
                {
                    distance[target] = depth;
                    nextLevel.push_back(target);
                }
        }
        level.swap(nextLevel);
    }
    return static_cast<int>(distance.size());
}

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    /* one pass: how many albums per author and the position of the first one */
    std::map<std::string, int> frequency;
    std::map<std::string, int> firstSeen;
    int position = 0;
    for (const Album& album : content)
    {
        const std::string author = album.getAutore();
        if (firstSeen.find(author) == firstSeen.end()) firstSeen[author] = position;
        frequency[author] += 1;
        ++position;
    }
    int modeFirstSeen = 0;
    int modeFrequency = 0;
    std::string mode;
    for (const auto& entry : frequency)
    {
        const int seen = firstSeen.at(entry.first);
        // The map runs in alphabetical order, not list order, so a tie has to be settled by
        // comparing first positions.
        if (entry.second > modeFrequency || (entry.second == modeFrequency && seen < modeFirstSeen))
        {
            modeFrequency = entry.second;
            modeFirstSeen = seen;
            mode = entry.first;
        }
    }
    int total = 0, counted = 0;
    for (const Album& album : content)
        if (album.getAutore() == mode)
        {
            total += album.getPrezzo();
            ++counted;
        }
    if (counted != modeFrequency) return total;  /* cannot happen */
    return total;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    // For prices 1, 2, 3, 4 the rank is 2; the running count goes 1, 2, 3 and first exceeds 2 at
    // price 3.
    const int rank = static_cast<int>(content.size()) / 2;
    std::map<int, int> histogram;
    for (const Album& album : content) histogram[album.getPrezzo()] += 1;
    /* walk the bins until n/2 albums are behind us */
    int cumulative = 0;
    for (const auto& bin : histogram)
    {
        cumulative += bin.second;
        if (cumulative > rank) return bin.first;
    }
    return histogram.rbegin()->first;
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    const auto links = linksOf(content);
    int largest = -1;
    for (const auto& node : links)
    {
        const int count = reachableCount(links, node.first);
        if (count < 0) continue;  /* a size is never negative */
        if (count > largest) largest = count;
    }
    return largest;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    return reachableCount(linksOf(content), content.front().getTitolo());
}
