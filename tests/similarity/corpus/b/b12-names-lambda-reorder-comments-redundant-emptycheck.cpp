/*
 * Answers four queries over the album list, returning -1 when it is empty. The author query groups
 * prices by author in a multimap and sums the group of the author with the most albums; the price
 * query sorts a copy and takes the middle. The two link queries each build the title-to-link table
 * with arcs and run their own local breadth-first lambda over it, one from the first album's
 * title, the other from each distinct title.
 */
#include "ArchivioMusicale.h"

#include <iterator>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <utility>

// every (title, link) pair of the archive, sorted by title
static std::multimap<std::string, std::string> arcs(const std::list<Album>& archive)
{
    std::multimap<std::string, std::string> table;
    // Albums sharing a title each add their own pair, so no link is lost.
    for (std::list<Album>::const_iterator it = archive.begin(); it != archive.end(); ++it)
        table.insert(std::make_pair(it->getTitolo(), it->getCollegamentoA()));
    return table;
}

int ArchivioMusicale::metodo2()
{
    if (!content.empty()) {
        // The sort works on a copy because metodo1 and metodo4 depend on the original order of
        // content.
        std::list<Album> ordered = content;
        ordered.sort([](const Album& p, const Album& q) { return p.getPrezzo() < q.getPrezzo(); });
        // The index is rounded down: five albums give 2, the exact middle, and four also give 2,
        // the higher of the two middle prices.
        return std::next(ordered.begin(), ordered.size() / 2)->getPrezzo();
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    std::string log;  // debug trace, handy in the exam lab
    std::multimap<std::string, int> costs;
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
        costs.insert(std::make_pair(it->getAutore(), it->getPrezzo()));

    std::size_t topCount = 0;
    std::string topAuthor;
    // Walks the list rather than costs, so among authors with equal counts the one listed first is
    // kept, as only a larger k replaces the leader.
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it) {
        std::size_t k = costs.count(it->getAutore());
        if (k > topCount) {
            topAuthor = it->getAutore();
            topCount = k;
            log += "new leader " + topAuthor + "\n";
        }
    }

    typedef std::multimap<std::string, int>::const_iterator CostIt;
    // Equal keys are adjacent in a multimap, so this range is exactly the leading author's prices.
    std::pair<CostIt, CostIt> hers = costs.equal_range(topAuthor);
    int total = 0;
    std::size_t summed = 0;
    for (CostIt c = hers.first; c != hers.second; ++c) {
        total += c->second;
        ++summed;
    }
    if (summed != topCount)
        log += "count mismatch\n";
    return total;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    const std::multimap<std::string, std::string> table = arcs(content);
    // breadth first from one title, equal_range lists its links
    auto spread = [&table](const std::string& origin) {
        typedef std::multimap<std::string, std::string>::const_iterator ArcIt;
        std::queue<std::string> wave;
        // origin is not entered at the start and counts only if a link returns to it.
        std::set<std::string> met;
        wave.push(origin);
        while (!wave.empty()) {
            std::string at = wave.front();
            wave.pop();
            std::pair<ArcIt, ArcIt> outs = table.equal_range(at);
            // Only titles new to met join the wave, so each is queued at most once through a link
            // and circular links still end.
            for (ArcIt a = outs.first; a != outs.second; ++a)
                if (met.insert(a->second).second)
                    wave.push(a->second);
        }
        return (int)met.size();
    };
    return spread(content.front().getTitolo());
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    const std::multimap<std::string, std::string> table = arcs(content);
    // met and wave are local to the call, so every origin starts from an empty set and counts do
    // not mix.
    auto spread = [&table](const std::string& origin) {
        typedef std::multimap<std::string, std::string>::const_iterator ArcIt;
        std::queue<std::string> wave;
        std::set<std::string> met;
        wave.push(origin);
        while (!wave.empty()) {
            std::string at = wave.front();
            wave.pop();
            std::pair<ArcIt, ArcIt> outs = table.equal_range(at);
            for (ArcIt a = outs.first; a != outs.second; ++a)
                if (met.insert(a->second).second)
                    wave.push(a->second);
        }
        return (int)met.size();
    };
    // Each key in table has at least one link, so the first spread already returns 1 or more and
    // replaces this -1.
    int top = -1;
    // upper_bound skips the other arcs of the same title: one spread per title
    for (std::multimap<std::string, std::string>::const_iterator t = table.begin(); t != table.end();
         t = table.upper_bound(t->first)) {
        int k = spread(t->first);
        if (k > top)
            top = k;
    }
    return top;
}
