/*
 * Each method builds its own small working structure from the album list, and returns -1 if there
 * are no albums. Prices are grouped per author to total the most frequent one, or kept in order to
 * read the middle. For links, the maximum over all titles comes from a closed reachability matrix,
 * while the count for the first album alone comes from a direct walk.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::unordered_map<std::string, std::vector<int>> pricesOf;
    for (const Album& album : content) pricesOf[album.getAutore()].push_back(album.getPrezzo());
    const std::vector<int>* heaviest = nullptr;
    for (const Album& album : content) {
        // Every author is already a key here, so this lookup adds nothing and the kept pointer
        // stays valid. The strict size test leaves ties with the earlier author in the list.
        const std::vector<int>& own = pricesOf[album.getAutore()];
        if (heaviest == nullptr || own.size() > heaviest->size()) heaviest = &own;
    }
    int total = 0;
    for (int price : *heaviest) total += price;
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> ascending;
    for (const Album& album : content) {
        const int price = album.getPrezzo();
        // Inserting at the upper bound keeps the vector sorted after every step; equal prices go
        // behind one another.
        ascending.insert(std::upper_bound(ascending.begin(), ascending.end(), price), price);
    }
    return ascending[ascending.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::vector<std::string> vertexNames;
    // Returns the existing index or appends the string, so calling it can grow vertexNames.
    auto id = [&vertexNames](const std::string& s) {
        const auto where = std::find(vertexNames.begin(), vertexNames.end(), s);
        if (where != vertexNames.end()) return static_cast<std::size_t>(where - vertexNames.begin());
        vertexNames.push_back(s);
        return vertexNames.size() - 1;
    };
    std::vector<std::pair<std::size_t, std::size_t>> links;
    for (const Album& album : content) {
        const std::size_t from = id(album.getTitolo());
        links.emplace_back(from, id(album.getCollegamentoA()));
    }
    // Taken after the loop above, when no more vertices can appear.
    const std::size_t size = vertexNames.size();
    std::vector<std::vector<bool>> path(size, std::vector<bool>(size, false));
    for (const auto& link : links) path[link.first][link.second] = true;
    // closing over each vertex in turn as a stepping stone
    for (std::size_t via = 0; via < size; ++via) {
        for (std::size_t from = 0; from < size; ++from) {
            if (!path[from][via]) continue;
            // Whatever via reaches, from now reaches too: with 0->1 and 1->2, via = 1 sets
            // path[0][2].
            for (std::size_t to = 0; to < size; ++to) path[from][to] = path[from][to] || path[via][to];
        }
    }
    std::size_t most = 0;
    for (const auto& row : path) most = std::max(most, static_cast<std::size_t>(std::count(row.begin(), row.end(), true)));
    return static_cast<int>(most);
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::set<std::string> visitedTitles;
    std::deque<std::string> pile{content.front().getTitolo()};
    while (!pile.empty()) {
        // A copy is needed because pop_front destroys the element.
        const std::string at = pile.front();
        pile.pop_front();
        // Pushing and popping at the same end makes the walk depth-first. A title is queued only
        // when first reached, so cycles end, and the start counts only if some link returns to it.
        for (const Album& album : content)
            if (album.getTitolo() == at && visitedTitles.insert(album.getCollegamentoA()).second)
                pile.push_front(album.getCollegamentoA());
    }
    return static_cast<int>(visitedTitles.size());
}
