/*
 * Answers the four archive queries, giving -1 for an empty list. The link queries share
 * collectLinks, which sorts the albums into pairs, and visitFrom, which walks those pairs from one
 * title. The price query steps to the middle of a sorted multiset, and the author query counts
 * names in another before adding up the winner's prices.
 */
#include "ArchivioMusicale.h"

#include <set>
#include <string>
#include <vector>

using Links = std::multiset<std::pair<std::string, std::string>>;
using Names = std::multiset<std::string>;

// builds the (title, link) pairs, sorted by title
static Links collectLinks(const std::list<Album>& list) {
    Links out;
    for (const Album& x : list) out.insert(std::make_pair(x.getTitolo(), x.getCollegamentoA()));
    return out;
}

// how many distinct titles can be reached from origin
static int visitFrom(const Links& links, const std::string& origin) {
    std::vector<std::string> stack;
    std::set<std::string> visited;
    stack.push_back(origin);
    while (!stack.empty()) {
        // Copied because pop_back destroys the element, while cur is still needed for the whole
        // inner loop.
        std::string cur = stack.back();
        stack.pop_back();
        Links::const_iterator p = links.lower_bound(std::make_pair(cur, std::string()));
        for (; p != links.end() && p->first == cur; ++p) {
            // The origin is not marked at the start: with A to B and B to A the walk from A gives
            // 2, but with A to B alone it gives 1.
            if (visited.insert(p->second).second) stack.push_back(p->second);
        }
    }
    return static_cast<int>(visited.size());
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return visitFrom(collectLinks(content), content.front().getTitolo());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Names names;
    for (const Album& x : content) names.insert(x.getTitolo());
    Links links = collectLinks(content);
    int record = 0;
    for (Names::iterator n = names.begin(); n != names.end();) {
        std::pair<Names::iterator, Names::iterator> group = names.equal_range(*n);
        int v = visitFrom(links, *n);
        if (v > record) record = v;
        // The end of the group is the next distinct title, so albums sharing a title cost one
        // walk.
        n = group.second;
    }
    return record;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::multiset<int> costs;
    for (const Album& x : content) costs.insert(x.getPrezzo());
    std::multiset<int>::iterator p = costs.begin();
    std::size_t steps = costs.size() / 2;
    // The list is not empty here, so size / 2 is below the size and p stops on a real element.
    for (std::size_t s = 0; s < steps; ++s) ++p;
    return *p;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    Names writers;
    for (const Album& x : content) writers.insert(x.getAutore());
    std::size_t most = 0;
    std::string top;
    for (const Album& x : content) {
        std::size_t k = writers.count(x.getAutore());
        // Strict, so a later author with an equal count does not displace the earlier one.
        if (k > most) {
            most = k;
            top = x.getAutore();
        }
    }
    int sum = 0;
    for (const Album& x : content)
        if (x.getAutore() == top) sum += x.getPrezzo();
    return sum;
}
