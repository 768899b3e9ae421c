/*
 * Answers four queries over the album list with small function objects, returning -1 when it is
 * empty. PerAuthor both counts an author's albums and totals their prices, depending on the
 * function it is given; a heap yields the middle price; Walker follows links recursively and
 * counts the distinct titles found.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <queue>
#include <set>
#include <string>
#include <vector>

namespace {

// Depth-first walker: every call expands one title, recursing into each new link.
struct Walker {
    // Held by reference, so the list must outlive the walker.
    const std::list<Album>& albums;
    // Kept between calls: a second start title on the same Walker would add to the first one's
    // count, which is why metodo3 makes a new one per title.
    std::set<std::string> seen;

    explicit Walker(const std::list<Album>& all) : albums(all) {}

    void operator()(const std::string& title) {
        for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it) {
            if (it->getTitolo() != title) continue;
            const std::string link = it->getCollegamentoA();
            // The link is recorded before the recursion, so a cycle stops at the first repeated
            // title. Recursion depth grows with the length of the chain of new links.
            if (seen.insert(link).second) (*this)(link);
        }
    }

    int count() const { return static_cast<int>(seen.size()); }
};

// Adds up something per album of one author.
struct PerAuthor {
    const std::list<Album>& albums;
    std::function<int(const Album&)> value;

    int operator()(const std::string& author) const {
        int result = 0;
        for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it)
            if (it->getAutore() == author) result += value(*it);
        return result;
    }
};

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    const PerAuthor albumsOf{content, [](const Album&) { return 1; }};
    const PerAuthor totalOf{content, [](const Album& album) { return album.getPrezzo(); }};

    std::string top = content.front().getAutore();
    int topCount = albumsOf(top);
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        const int n = albumsOf(it->getAutore());
        // Only a strictly larger count replaces top, so the earliest author in the list keeps a
        // tie.
        if (n > topCount) {
            topCount = n;
            top = it->getAutore();
        }
    }
    return totalOf(top);
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // min-heap: after popping the n/2 cheapest the top is the one at position n/2
    std::priority_queue<int, std::vector<int>, std::greater<int>> heap;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) heap.push(it->getPrezzo());
    // With prices 10, 20, 30, 40 two pops remove 10 and 20, leaving 30 on top.
    for (std::size_t popped = 0; popped < content.size() / 2; ++popped) heap.pop();
    return heap.top();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    const std::function<int(const std::string&)> reach = [this](const std::string& title) {
        Walker walk(content);
        walk(title);
        return walk.count();
    };
    int best = -1;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        const int r = reach(it->getTitolo());
        if (r > best) best = r;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Walker walk(content);
    walk(content.front().getTitolo());
    return walk.count();
}
