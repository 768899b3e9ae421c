/*
 * Answers four album queries with standard containers, giving -1 for an empty list. Authors are
 * tallied in a hash map beside a vector of their order, and prices are partly sorted to find the
 * middle one. The two link queries count reached titles in different ways, one breadth first with
 * vectors and one with a stack and a set. The visiting order differs, but the set of titles
 * reached does not depend on it.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <set>
#include <stack>
#include <string>
#include <unordered_map>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    std::unordered_map<std::string, int> tally;
    std::vector<std::string> order; // authors by first appearance
    for (const Album& a : content) {
        // operator[] creates a missing entry as 0, and the old value is compared before it is
        // raised, so an author joins order once.
        if (tally[a.getAutore()]++ == 0)
            order.push_back(a.getAutore());
    }
    std::string pick = order.front();
    // Goes through order and not tally, because an unordered_map has no fixed sequence and ties
    // must go to the author who appears first.
    for (const std::string& who : order)
        if (tally[who] > tally[pick])
            pick = who;
    int total = 0;
    for (const Album& a : content)
        if (a.getAutore() == pick)
            total += a.getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    std::vector<int> v;
    for (const Album& a : content)
        v.push_back(a.getPrezzo());
    std::size_t k = v.size() / 2;
    // The end is k + 1 so that position k is included. For 9, 2, 6, 4, k is 2 and v[2] becomes 6.
    std::partial_sort(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k) + 1, v.end());
    return v[k];
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;

    // breadth first over titles, read from a moving index
    auto spread = [this](const std::string& from) {
        std::vector<std::string> found;
        std::vector<std::string> wave;
        wave.push_back(from);
        for (std::size_t at = 0; at < wave.size(); at++) {
            // A copy, as wave may reallocate while links are appended below.
            auto here = wave[at];
            for (auto rec = content.begin(); rec != content.end(); rec++) {
                if (rec->getTitolo() != here)
                    continue;
                auto goal = rec->getCollegamentoA();
                // Only links not yet found are appended, so wave holds at most one entry more than
                // found and the loop ends.
                if (std::find(found.begin(), found.end(), goal) == found.end()) {
                    found.push_back(goal);
                    wave.push_back(goal);
                }
            }
        }
        return static_cast<int>(found.size());
    };

    auto top = -1;
    for (auto rec = content.begin(); rec != content.end(); rec++) {
        auto got = spread(rec->getTitolo());
        if (got > top)
            top = got;
    }
    return top;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    std::set<std::string> seen;
    std::stack<std::string> work;
    work.push(content.front().getTitolo());
    while (!work.empty()) {
        std::string t = work.top();
        work.pop();
        for (const Album& a : content)
            if (a.getTitolo() == t && seen.insert(a.getCollegamentoA()).second)
                work.push(a.getCollegamentoA());
    }
    return static_cast<int>(seen.size());
}
