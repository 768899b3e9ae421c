#include "Solution.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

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

// A total past the range of int wraps round modulo 2^32, the way a plain int
// sum does on this platform, without being undefined: the sum is kept
// unsigned and converted back.
int wrappingAdd(int total, int price) {
    return static_cast<int>(static_cast<unsigned>(total) + static_cast<unsigned>(price));
}

// The titles that end a chain of one or more links from `start`.
int reachableTitles(const std::list<Album>& albums, const std::string& start) {
    std::set<std::string> visited;
    std::vector<std::string> pending{start};
    while (!pending.empty()) {
        std::string title = std::move(pending.back());
        pending.pop_back();
        for (const auto& album : albums) {
            if (album.getTitolo() != title) continue;
            std::string link = album.getCollegamentoA();
            if (visited.insert(link).second) pending.push_back(link);
        }
    }
    return static_cast<int>(visited.size());
}

}  // namespace

bool Solution::aggiungi(Album album) {
    content.push_back(std::move(album));
    return true;
}

int Solution::metodo1() {
    if (content.empty()) return -1;
    std::string leadingAuthor;
    int leadingCount = -1;
    for (const auto& album : content) {
        int count = countByAuthor(content, album.getAutore());
        // Strictly greater: on a tie the author met first keeps the lead.
        if (leadingCount < count) {
            leadingCount = count;
            leadingAuthor = album.getAutore();
        }
    }
    int total = 0;
    for (const auto& album : content) {
        if (album.getAutore() == leadingAuthor) total = wrappingAdd(total, album.getPrezzo());
    }
    return total;
}

int Solution::metodo2() {
    if (content.empty()) return -1;
    std::list<Album> sorted = content;
    sorted.sort(compare);
    auto middle = sorted.begin();
    for (std::size_t position = 0; position < (sorted.size() >> 1); ++position) ++middle;
    return middle->getPrezzo();
}

int Solution::metodo3() {
    if (content.empty()) return -1;
    int result = -1;
    for (const auto& album : content) {
        int size = reachableTitles(content, album.getTitolo());
        if (result < size) result = size;
    }
    return result;
}

int Solution::metodo4() {
    if (content.empty()) return -1;
    return reachableTitles(content, content.front().getTitolo());
}
