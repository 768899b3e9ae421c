/*
 * Answers four queries on `content` through small structs that are loaded from the list and then
 * asked for a result. TitleGraph indexes links by title, so the walks behind metodo3 and metodo4
 * look titles up instead of rescanning the list. The price query counts prices in a sorted
 * histogram, and the author query gathers its tallies in one pass. An empty list returns -1 before
 * any struct is filled.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <stack>
#include <string>
#include <vector>

typedef std::map<std::string, std::vector<std::string> > EdgeTable;
typedef std::map<std::string, int> TallyTable;

// Graph of title -> list of links, built once per query.
struct TitleGraph
{
    // Albums with the same title share one row holding all their links, duplicates included;
    // countFrom removes the duplicates.
    EdgeTable edges;

    explicit TitleGraph(std::list<Album>& records)
    {
        for (std::list<Album>::iterator r = records.begin(); r != records.end(); ++r)
            edges[r->getTitolo()].push_back(r->getCollegamentoA());
    }

    int countFrom(const std::string& origin) const
    {
        TallyTable marked;
        std::stack<std::string> work;
        work.push(origin);
        while (!work.empty())
        {
            // Copied before pop, because the reference from top() dies with the removed element.
            std::string node = work.top();
            work.pop();
            // find rather than [] keeps the method const and adds no row for a link that matches
            // no album title. Such a target is still counted, but leads nowhere.
            EdgeTable::const_iterator hit = edges.find(node);
            if (hit == edges.end())
                continue;
            for (size_t idx = 0; idx < hit->second.size(); idx++)
            {
                const std::string& target = hit->second[idx];
                if (marked.count(target) == 0)
                {
                    marked[target] = 1;
                    work.push(target);
                }
            }
        }
        return (int)marked.size();
    }
};

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    TitleGraph graph(content);
    return graph.countFrom(content.front().getTitolo());
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    TitleGraph graph(content);
    int bestValue = -1;
    // Goes over distinct titles, so a title carried by several albums is walked once.
    for (EdgeTable::const_iterator node = graph.edges.begin(); node != graph.edges.end(); ++node)
    {
        int value = graph.countFrom(node->first);
        if (value > bestValue)
            bestValue = value;
    }
    return bestValue;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;

    struct PriceHistogram
    {
        std::map<int, int> histogram;
        int itemCount = 0;

        void add(int value)
        {
            itemCount++;
            histogram[value]++;
        }

        // cumulative count over sorted prices; first one above the rank wins
        int valueAt(int rank) const
        {
            // With prices 5, 5, 9, 12 the rank is 2: the total is 2 after 5, which is not enough,
            // then 3 after 9, so 9 is returned.
            int cumulative = 0;
            for (std::map<int, int>::const_iterator bin = histogram.begin(); bin != histogram.end();
                 ++bin)
            {
                cumulative += bin->second;
                if (cumulative > rank)
                    return bin->first;
            }
            // Not reached from metodo2, since itemCount / 2 is below itemCount for a non-empty
            // list.
            return -1;
        }
    };

    PriceHistogram prices;
    for (std::list<Album>::iterator r = content.begin(); r != content.end(); ++r)
        prices.add(r->getPrezzo());
    return prices.valueAt(prices.itemCount / 2);
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;

    struct ArtistSummary
    {
        TallyTable firstIndexTable;
        TallyTable albumTally;
        TallyTable priceTally;
        int index = 0;

        void consume(const Album& record)
        {
            std::string artist = record.getAutore();
            priceTally[artist] += record.getPrezzo();
            albumTally[artist]++;
            // Stored at the first sighting only; `index` is the position of the current record and
            // moves on afterwards.
            if (firstIndexTable.find(artist) == firstIndexTable.end())
                firstIndexTable[artist] = index;
            index++;
        }

        // most albums wins, then the one that appeared first
        std::string topArtist() const
        {
            std::string top;
            int topTally = -1;
            int topIndex = 0;
            for (TallyTable::const_iterator row = albumTally.begin(); row != albumTally.end(); ++row)
            {
                int rowIndex = firstIndexTable.at(row->first);
                // Rows come in name order, not list order, so a tie has to be settled by first
                // position. If Zed (position 0) and Abe (position 1) both have 2 albums, Abe is
                // taken first and Zed then replaces it.
                if (row->second > topTally || (row->second == topTally && rowIndex < topIndex))
                {
                    top = row->first;
                    topTally = row->second;
                    topIndex = rowIndex;
                }
            }
            return top;
        }
    };

    ArtistSummary summary;
    for (std::list<Album>::iterator r = content.begin(); r != content.end(); ++r)
        summary.consume(*r);
    // topArtist returns a name already tallied here, so [] reads the existing sum.
    return summary.priceTally[summary.topArtist()];
}
