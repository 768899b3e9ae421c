/*
 * Reports on the albums in content using standard algorithms: the summed prices of the author with
 * the most albums, the price at sorted index n/2, and how many titles can be reached by links.
 * Reachability is one search from a given title; one method runs it for every album and keeps the
 * maximum, another runs it for the front album only. All of them return -1 before touching any
 * element when content is empty.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

// Titles reached from start; found doubles as the visited set, todo as a stack.
static int reachable(const std::list<Album>& albums, const std::string& start) {
    std::vector<std::string> found;
    std::vector<std::string> todo(1, start);
    while (!todo.empty()) {
        const std::string title = todo.back();
        todo.pop_back();
        std::for_each(albums.begin(), albums.end(), [&](const Album& a) {
            const std::string link = a.getCollegamentoA();
            // The start is not put in found beforehand, so it counts only when a link leads back
            // to it, as with an album that links to itself.
            if (a.getTitolo() == title && std::find(found.begin(), found.end(), link) == found.end()) {
                found.push_back(link);
                todo.push_back(link);
            }
        });
    }
    return static_cast<int>(found.size());
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;

    std::vector<std::string> authors;
    std::vector<int> prices;
    for (const Album& a : content) {
        authors.push_back(a.getAutore());
        prices.push_back(a.getPrezzo());
    }

    long most = 0;
    std::size_t where = 0;
    for (std::size_t i = 0; i < authors.size(); ++i) {
        // authors and prices are parallel, so index i names the same album in both and where can
        // later select the prices.
        const long howMany = std::count(authors.begin(), authors.end(), authors[i]);
        // std::max keeps the old value on a tie, and then the index stays too
        const long bigger = std::max(most, howMany);
        if (bigger != most) {
            most = bigger;
            where = i;
        }
    }

    std::vector<int> chosen;
    for (std::size_t i = 0; i < authors.size(); ++i)
        if (authors[i] == authors[where]) chosen.push_back(prices[i]);
    // The int 0 fixes the type of the running sum as well as its start.
    return std::accumulate(chosen.begin(), chosen.end(), 0);
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> prices;
    std::for_each(content.begin(), content.end(),
                  [&prices](const Album& a) { prices.push_back(a.getPrezzo()); });
    std::sort(prices.begin(), prices.end());
    // Valid because size / 2 is below size for one or more prices; a single price gives index 0.
    return prices.at(prices.size() / 2);
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    int best = -1;
    for (const Album& a : content) best = std::max(best, reachable(content, a.getTitolo()));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachable(content, content.front().getTitolo());
}
