/*
 * Answers the four queries with tables built on each call, returning -1 at once when the list is
 * empty. metodo1 keeps a row per author and picks the most frequent; metodo2 walks a sorted
 * multiset to its middle. metodo3 and metodo4 build a Support, whose constructor maps each title
 * to its set of links and whose size member counts what a title can reach.
 */
#include "ArchivioMusicale.h"
#include <deque>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    struct Frequency { std::string author; int occurrences; int priceSum; };
    std::map<std::string, std::size_t> rowOf;
    std::vector<Frequency> table;
    std::string log;
    for (const Album& observation : content)
    {
        const std::string author = observation.getAutore();
        auto found = rowOf.find(author);
        if (found != rowOf.end())
        {
            table[found->second].priceSum += observation.getPrezzo();
            table[found->second].occurrences += 1;
        }
        else
        {
            // Records the index before the row is appended, so it matches the slot push_back
            // fills.
            rowOf[author] = table.size();
            table.push_back({author, 1, observation.getPrezzo()});
            log += "new author " + author + "\n";
        }
    }
    if (table.empty()) return -1;
    const Frequency* mode = &table.front();
    // Rows follow first appearance, so a strict comparison leaves ties with the earliest author;
    // counts 2 and 2 keep row 0.
    for (const Frequency& row : table) if (row.occurrences > mode->occurrences) mode = &row;
    return mode->priceSum;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::multiset<int> ordered;
    for (const Album& observation : content) ordered.insert(observation.getPrezzo());
    std::size_t steps = ordered.size() / 2;
    if (steps >= ordered.size()) steps = ordered.size() - 1;
    std::multiset<int>::const_iterator median = ordered.begin();
    std::advance(median, steps);
    return *median;
}

namespace {
struct Support
{
    std::map<std::string, std::set<std::string>> graph;

    explicit Support(const std::list<Album>& sample)
    {
        // The set drops repeated links under one title, and every title ends up with at least one
        // link.
        for (const Album& observation : sample) graph[observation.getTitolo()].insert(observation.getCollegamentoA());
    }

    // The origin is counted only if a link reaches it, as when A links just to itself, giving 1.
    int size(const std::string& origin) const
    {
        std::deque<std::string> work{origin};
        std::unordered_set<std::string> support;
        while (!work.empty())
        {
            // Copied before pop_back, which destroys the element.
            const std::string node = work.back();
            work.pop_back();
            auto row = graph.find(node);
            if (row == graph.end()) continue;
            for (const std::string& next : row->second) if (support.insert(next).second) work.push_back(next);
        }
        return static_cast<int>(support.size());
    }
};
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    const Support s(content);
    return s.size(content.front().getTitolo());
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    const Support s(content);
    int maximum = -1;
    for (const auto& row : s.graph)
    {
        const int size = s.size(row.first);
        if (size > maximum) maximum = size;
    }
    if (maximum < 1) maximum = 1;
    return maximum;
}
