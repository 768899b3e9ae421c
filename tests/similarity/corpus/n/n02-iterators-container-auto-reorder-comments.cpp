/*
 * Computes four figures from the album list content, using standard containers walked with
 * explicit iterators, and gives -1 for an empty list. Two of them look only at authors and prices:
 * a total for the most frequent author and the middle of the sorted prices. The other two share a
 * path: buildLinks groups links by title, then reachableFrom searches that map breadth-first, once
 * for the first album's title or once per distinct title to find the largest count.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <map>
#include <queue>
#include <set>
#include <string>

namespace {

// title -> every title its albums point at
std::map<std::string, std::deque<std::string>> buildLinks(const std::list<Album>& albums) {
    // Duplicate links under one title are kept in the deque; the set in reachableFrom later counts
    // them once.
    std::map<std::string, std::deque<std::string>> links;
    for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it)
        links[it->getTitolo()].push_back(it->getCollegamentoA());
    return links;
}

// how many different titles we can get to from start (start counts only if we come back)
int reachableFrom(const std::map<std::string, std::deque<std::string>>& links,
                  const std::string& start) {
    std::queue<std::string> frontier;
    std::set<std::string> seen;
    frontier.push(start);
    while (!frontier.empty()) {
        // This must be a copy, because pop destroys the front element while its value is still
        // needed for the lookup.
        const std::string current = frontier.front();
        frontier.pop();
        // A title with no album of its own ends the path here but still counts. With A->B, B->C
        // and no album C, starting at A gives 2.
        const std::map<std::string, std::deque<std::string>>::const_iterator out =
            links.find(current);
        if (out == links.end())
            continue;
        for (std::deque<std::string>::const_iterator next = out->second.begin();
             next != out->second.end(); ++next)
            if (seen.insert(*next).second)
                frontier.push(*next);
    }
    return static_cast<int>(seen.size());
}

}  // namespace

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;

    std::deque<int> prices;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        prices.push_back(it->getPrezzo());

    std::sort(prices.begin(), prices.end());
    // The list is not empty, so size / 2 is a valid index; a single price gives index 0.
    return prices[prices.size() / 2];
}

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;

    std::map<std::string, int> priceSum;
    std::map<std::string, int> howMany;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        priceSum[it->getAutore()] += it->getPrezzo();
        ++howMany[it->getAutore()];
    }

    // operator[] needs a non-const map, hence the capture by reference. Each author was entered by
    // the loop above, so these lookups add no keys.
    auto countOf = [&howMany](const Album& a) -> int { return howMany[a.getAutore()]; };

    // first one to get the highest count wins, later ones need strictly more
    int winnerCount = 0;
    std::string winner;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        if (countOf(*it) > winnerCount) {
            winner = it->getAutore();
            winnerCount = countOf(*it);
        }
    }
    return priceSum[winner];
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;

    return reachableFrom(buildLinks(content), content.front().getTitolo());
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;

    const std::map<std::string, std::deque<std::string>> links = buildLinks(content);
    // Starts below any possible count, so the first title examined replaces it.
    int best = -1;
    for (std::map<std::string, std::deque<std::string>>::const_iterator entry = links.begin();
         entry != links.end(); ++entry)
        best = std::max(best, reachableFrom(links, entry->first));
    return best;
}
