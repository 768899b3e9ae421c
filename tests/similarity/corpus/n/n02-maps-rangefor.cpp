/*
 * Works out author, price and link statistics from the album list content, with -1 as the answer
 * for an empty list. metodo1 fills two maps keyed by author and then walks the list again to pick
 * the winner, while metodo2 sorts the prices in a separate vector. metodo3 and metodo4 both go
 * through buildLinks and reachableFrom, differing only in whether the search starts from every
 * distinct title or just the first album's.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

namespace {

using LinkMap = std::map<std::string, std::vector<std::string>>;

LinkMap buildLinks(const std::list<Album>& albums) {
    LinkMap links;
    for (const auto& album : albums)
        links[album.getTitolo()].push_back(album.getCollegamentoA());
    return links;
}

// breadth-first: every title met along the links, the start only if met again
int reachableFrom(const LinkMap& links, const std::string& start) {
    std::set<std::string> seen;
    std::queue<std::string> frontier;
    frontier.push(start);
    while (!frontier.empty()) {
        // Copied before the pop, which would leave a reference to the front element dangling.
        const std::string current = frontier.front();
        frontier.pop();
        const auto out = links.find(current);
        if (out == links.end())
            continue;
        // A title is queued only when newly inserted, so the loop ends even if links form a cycle.
        for (const auto& next : out->second)
            if (seen.insert(next).second)
                frontier.push(next);
    }
    return static_cast<int>(seen.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;

    std::map<std::string, int> howMany;
    std::map<std::string, int> priceSum;
    for (const auto& album : content) {
        ++howMany[album.getAutore()];
        priceSum[album.getAutore()] += album.getPrezzo();
    }

    auto countOf = [&howMany](const Album& a) { return howMany[a.getAutore()]; };

    // walking in list order keeps the earliest author on a tie
    std::string winner;
    int winnerCount = 0;
    for (const auto& album : content) {
        if (countOf(album) > winnerCount) {
            winnerCount = countOf(album);
            winner = album.getAutore();
        }
    }
    // For prices X 10, Y 5, X 20, Y 1 both authors have two albums; X comes first in the list, so
    // the result is 30.
    return priceSum[winner];
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;

    std::vector<int> prices;
    prices.reserve(content.size());
    for (const auto& album : content)
        prices.push_back(album.getPrezzo());

    std::sort(prices.begin(), prices.end());
    return prices[prices.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;

    const LinkMap links = buildLinks(content);
    int best = -1;
    for (const auto& entry : links)
        best = std::max(best, reachableFrom(links, entry.first));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;

    // The temporary map lives until the call returns, so passing it by reference is valid.
    return reachableFrom(buildLinks(content), content.front().getTitolo());
}
