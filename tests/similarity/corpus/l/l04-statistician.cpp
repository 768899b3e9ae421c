/*
 * Runs four statistics over the album list, each a fresh pass that yields -1 when the list is
 * empty. frequencyTable condenses the list into author rows for metodo1. successorsOf and
 * supportSize treat titles as graph nodes, so metodo4 measures the first title's reach and metodo3
 * the widest reach over all titles. Nothing is cached between calls, so changes to the list show
 * up on the next query.
 */
#include "ArchivioMusicale.h"

#include <deque>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

// One row of the frequency table: an author, how often it occurs, the sum of its prices.
struct Frequency {
    std::string author;
    int occurrences;
    int priceSum;
};

// Rows in the order their authors were first seen, so a tie keeps the earliest.
std::vector<Frequency> frequencyTable(const std::list<Album>& sample) {
    std::vector<Frequency> table;
    // Finds an author's row without scanning the table; it stores indices because push_back can
    // move the rows.
    std::map<std::string, std::size_t> rowOf;
    for (const Album& observation : sample) {
        const std::string author = observation.getAutore();
        auto found = rowOf.find(author);
        if (found == rowOf.end()) {
            rowOf[author] = table.size();
            table.push_back({author, 1, observation.getPrezzo()});
        } else {
            table[found->second].occurrences += 1;
            table[found->second].priceSum += observation.getPrezzo();
        }
    }
    return table;
}

using Successors = std::map<std::string, std::set<std::string>>;

Successors successorsOf(const std::list<Album>& sample) {
    Successors out;
    for (const Album& observation : sample)
        out[observation.getTitolo()].insert(observation.getCollegamentoA());
    return out;
}

// Depth-first search taking names from the back of the deque. With just A to B and B to C, A gives
// 2: B and C count, while A does not, since no link returns to it.
int supportSize(const Successors& graph, const std::string& origin) {
    std::unordered_set<std::string> support;
    std::deque<std::string> work{origin};
    while (!work.empty()) {
        const std::string node = work.back();
        work.pop_back();
        auto row = graph.find(node);
        if (row == graph.end())
            continue;
        for (const std::string& next : row->second)
            if (support.insert(next).second)
                work.push_back(next);
    }
    return static_cast<int>(support.size());
}

} // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    const std::vector<Frequency> table = frequencyTable(content);
    // front needs at least one row, which a non-empty list ensures.
    const Frequency* mode = &table.front();
    for (const Frequency& row : table)
        if (row.occurrences > mode->occurrences)
            mode = &row;
    return mode->priceSum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    std::multiset<int> ordered;
    for (const Album& observation : content)
        ordered.insert(observation.getPrezzo());
    std::multiset<int>::const_iterator median = ordered.begin();
    // One price means no step, two or three mean one, so an even count gives the higher middle
    // value.
    std::advance(median, ordered.size() / 2);
    return *median;
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    const Successors graph = successorsOf(content);
    int maximum = -1;
    for (const auto& row : graph) {
        const int size = supportSize(graph, row.first);
        if (size > maximum)
            maximum = size;
    }
    return maximum;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return supportSize(successorsOf(content), content.front().getTitolo());
}
