/*
 * Answers four queries on the album list through named lambdas that each do one step and feed the
 * next. metodo1 picks the author with the most albums and totals their prices, and metodo2 sorts a
 * copy of the prices and reads the middle. metodo3 and metodo4 rely on countReached, which builds
 * a title-to-links map and explores it recursively. With no albums the methods return -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    auto albumsBy = [this](const std::string& author) {
        return std::count_if(content.begin(), content.end(),
                             [&](const Album& a) { return a.getAutore() == author; });
    };
    auto pickLeader = [&]() {
        std::string leader = content.front().getAutore();
        long most = albumsBy(leader);
        for (const Album& a : content) {
            long c = albumsBy(a.getAutore());
            // Equal counts do not replace the leader, so the author met first in the list wins:
            // for authors X, Y, Y, X the result is X.
            if (c > most) {
                most = c;
                leader = a.getAutore();
            }
        }
        return leader;
    };
    auto totalOf = [this](const std::string& author) {
        int t = 0;
        for (const Album& a : content)
            if (a.getAutore() == author) t += a.getPrezzo();
        return t;
    };
    return totalOf(pickLeader());
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    auto collectPrices = [this]() {
        // The vector is created at full size because transform assigns to existing elements.
        std::vector<int> v(content.size());
        std::transform(content.begin(), content.end(), v.begin(),
                       [](const Album& a) { return a.getPrezzo(); });
        return v;
    };
    auto middleOf = [](std::vector<int> v) {
        std::sort(v.begin(), v.end());
        // For an even count this is the upper of the two middle values: 5, 8, 12, 20 gives 12.
        return v[v.size() / 2];
    };
    return middleOf(collectPrices());
}

// Shared by queries 3 and 4: the number of titles reachable from `from`.
static int countReached(const std::list<Album>& content, const std::string& from) {
    auto makeLinks = [&]() {
        std::map<std::string, std::vector<std::string>> links;
        for (const Album& a : content) links[a.getTitolo()].push_back(a.getCollegamentoA());
        return links;
    };
    const auto links = makeLinks();
    std::set<std::string> marked;
    // A lambda cannot name itself, so it is held in a std::function and captured by reference to
    // allow the recursive call.
    std::function<void(const std::string&)> visit = [&](const std::string& title) {
        auto found = links.find(title);
        // Titles without outgoing links end this branch; they were counted by the caller's insert.
        if (found == links.end()) return;
        for (const std::string& next : found->second) {
            // Marking comes before the recursive call, otherwise a cycle would recurse without
            // end. Depth grows with the length of the link chain.
            if (marked.insert(next).second) visit(next);
        }
    };
    // from is visited without being marked, so it adds to the count only if a link reaches it.
    visit(from);
    return static_cast<int>(marked.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    auto better = [](int a, int b) { return a < b ? b : a; };
    int best = -1;
    for (const Album& a : content) best = better(best, countReached(content, a.getTitolo()));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    auto firstTitle = [this]() { return content.front().getTitolo(); };
    return countReached(content, firstTitle());
}
