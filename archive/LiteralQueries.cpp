/*
 * Works from the caller's list, which stays unchanged, and keeps nothing between calls. metodo1
 * finds the leading author through countByAuthor and totals that author's prices in a second pass,
 * while metodo2 sorts a copy. metodo3 and metodo4 both rest on reachableTitles, which follows
 * links with its own stack instead of recursion.
 */
#include "LiteralQueries.h"

#include <set>
#include <utility>
#include <vector>

namespace literal {

namespace {

// Orders albums by price, and albums of equal price by kind.
bool compare(const Album& first, const Album& second) {
    if (first.getPrezzo() != second.getPrezzo()) return first.getPrezzo() < second.getPrezzo();
    return first.getTipo() < second.getTipo();
}

int countByAuthor(const std::list<Album>& albums, const std::string& author) {
    int count = 0;
    for (const auto& album : albums) {
        if (album.getAutore() == author) ++count;
    }
    return count;
}

// A total past the range of int wraps round modulo 2^32, without being
// undefined: the sum is kept unsigned and converted back.
int wrappingAdd(int total, int price) {
    return static_cast<int>(static_cast<unsigned>(total) + static_cast<unsigned>(price));
}

}  // namespace

int metodo1(const std::list<Album>& albums) {
    if (albums.empty()) return -1;
    std::string leadingAuthor;
    // Below any real count, so the first album takes the lead at once.
    int leadingCount = -1;
    for (const auto& album : albums) {
        int count = countByAuthor(albums, album.getAutore());
        // Strictly greater: on a tie the author met first keeps the lead.
        if (leadingCount < count) {
            leadingCount = count;
            leadingAuthor = album.getAutore();
        }
    }
    int total = 0;
    for (const auto& album : albums) {
        if (album.getAutore() == leadingAuthor) total = wrappingAdd(total, album.getPrezzo());
    }
    return total;
}

int metodo2(const std::list<Album>& albums) {
    if (albums.empty()) return -1;
    std::list<Album> sorted = albums;
    sorted.sort(compare);
    auto middle = sorted.begin();
    // The position stays below the size, so middle never reaches end(): 5 albums give position 2,
    // and 4 albums also give 2, the upper of the middle pair.
    for (std::size_t position = 0; position < (sorted.size() >> 1); ++position) ++middle;
    return middle->getPrezzo();
}

int metodo3(const std::list<Album>& albums) {
    if (albums.empty()) return -1;
    int result = -1;
    for (const auto& album : albums) {
        int size = reachableTitles(albums, album.getTitolo());
        if (result < size) result = size;
    }
    return result;
}

int metodo4(const std::list<Album>& albums) {
    if (albums.empty()) return -1;
    return reachableTitles(albums, albums.front().getTitolo());
}

int reachableTitles(const std::list<Album>& albums, const std::string& start) {
    std::set<std::string> visited;
    std::vector<std::string> pending{start};
    while (!pending.empty()) {
        std::string title = std::move(pending.back());
        pending.pop_back();
        // Several albums may bear the same title, so the scan goes on past the first match and
        // follows the link of each.
        for (const auto& album : albums) {
            if (album.getTitolo() != title) continue;
            std::string link = album.getCollegamentoA();
            // Only a link seen for the first time is pushed, so cycles end. The start is not
            // inserted beforehand: A to B and B to A gives 2 from A, while A to B alone gives 1.
            if (visited.insert(link).second) pending.push_back(link);
        }
    }
    return static_cast<int>(visited.size());
}

}  // namespace literal
