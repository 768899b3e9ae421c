/*
 * Answers the four archive queries with hash maps, returning -1 when content is empty. The author
 * query groups prices by author and keeps a separate vector for the order of appearance. Both link
 * queries turn the list into a LinkGraph through buildGraph and count titles with a breadth-first
 * lambda that captures that graph by reference.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <numeric>
#include <queue>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

using PricesByAuthor = std::unordered_map<std::string, std::vector<int>>;
using LinkGraph = std::unordered_map<std::string, std::vector<std::string>>;

static LinkGraph buildGraph(const std::list<Album>& albums) {
    LinkGraph graph;
    // Albums sharing a title add their links to the same entry, so one lookup later finds them
    // all.
    for (const Album& a : albums)
        graph[a.getTitolo()].push_back(a.getCollegamentoA());
    return graph;
}

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    PricesByAuthor prices;
    std::vector<std::string> order;  // the hash map forgets which author came first
    for (const Album& a : content) {
        // operator[] creates an empty vector for a new author, and a price is added on every pass.
        // Empty therefore means first appearance.
        std::vector<int>& own = prices[a.getAutore()];
        if (own.empty())
            order.push_back(a.getAutore());
        own.push_back(a.getPrezzo());
    }
    const std::vector<int>* best = nullptr;
    for (const std::string& author : order) {
        const std::vector<int>& p = prices.at(author);
        // The pointer stays valid because prices is no longer changed. Strict comparison leaves a
        // tie with the author earlier in order.
        if (best == nullptr || p.size() > best->size())
            best = &p;
    }
    return std::accumulate(best->begin(), best->end(), 0);
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    std::vector<int> all;
    for (const Album& a : content)
        all.push_back(a.getPrezzo());
    std::sort(all.begin(), all.end());
    return all.at(all.size() / 2);
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    const LinkGraph graph = buildGraph(content);
    const auto bfsCount = [&graph](const std::string& source) {
        // source is queued but not put in seen, so it is counted only if a link returns to it.
        std::unordered_set<std::string> seen;
        std::queue<std::string> q;
        q.push(source);
        while (!q.empty()) {
            const std::string cur = q.front();
            q.pop();
            // find is used because the graph is const, and operator[] would have to insert missing
            // titles.
            const auto out = graph.find(cur);
            if (out == graph.end())
                continue;  // a title no album has: a dead end
            for (const std::string& nxt : out->second)
                if (seen.insert(nxt).second)
                    q.push(nxt);
        }
        return static_cast<int>(seen.size());
    };
    // the keys are exactly the distinct titles of the albums
    int best = 0;
    for (const auto& node : graph)
        best = std::max(best, bfsCount(node.first));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    const LinkGraph graph = buildGraph(content);
    const auto bfsCount = [&graph](const std::string& source) {
        std::unordered_set<std::string> seen;
        std::queue<std::string> q;
        q.push(source);
        while (!q.empty()) {
            const std::string cur = q.front();
            q.pop();
            const auto out = graph.find(cur);
            if (out == graph.end())
                continue;  // a title no album has: a dead end
            for (const std::string& nxt : out->second)
                if (seen.insert(nxt).second)
                    q.push(nxt);
        }
        return static_cast<int>(seen.size());
    };
    // The front album's title is a key of the graph and has at least one link, so the count is 1
    // or more.
    return bfsCount(content.front().getTitolo());
}
