/*
 * Computes four figures over the album list: the summed prices of the author with most albums, the
 * middle price, the largest number of titles reachable by links from one album, and that number
 * for the first album. Each method returns -1 on an empty list. The two link methods share
 * walkFrom, which reads the list as a graph with an edge from an album's title to its linked
 * title.
 */
#include "ArchivioMusicale.h"
#include <cstdlib>
#include <map>
#include <stack>
#include <string>
#include <unordered_set>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    std::map<std::string, std::vector<int>> pricesOf;
    std::vector<std::string> order;  // authors as they first appear
    for (const Album& album : content) {
        std::vector<int>& mine = pricesOf[album.getAutore()];
        // An author's vector is empty only on first sight, since a price is pushed right below, so
        // each author enters order once.
        if (mine.empty()) {
            order.push_back(album.getAutore());
        }
        mine.push_back(album.getPrezzo());
    }
    // order has an entry because content is not empty. The pointer stays valid because map
    // elements do not move.
    const std::vector<int>* best = &pricesOf[order.front()];
    for (const std::string& author : order) {
        // Strictly greater, so on a tie the author seen first stays.
        if (pricesOf[author].size() > best->size()) {
            best = &pricesOf[author];
        }
    }
    int total = 0;
    for (int price : *best) {
        total += price;
    }
    return total;
}

/* comparison function for qsort: ascending ints */
static int by_value(const void* l, const void* r) {
    // Comparing instead of subtracting avoids int overflow on prices far apart.
    const int a = *static_cast<const int*>(l);
    const int b = *static_cast<const int*>(r);
    if (a < b) {
        return -1;
    }
    return a > b ? 1 : 0;
}

int ArchivioMusicale::metodo2() {
    const int count = static_cast<int>(content.size());
    if (count == 0) {
        return -1;
    }
    std::vector<int> buffer(count);
    int slot = 0;
    for (std::list<Album>::iterator q = content.begin(); q != content.end(); ++q) {
        buffer[slot] = q->getPrezzo();
        ++slot;
    }
    qsort(buffer.data(), count, sizeof(int), by_value);
    // With an even count this is the upper of the two middle prices: 10, 20, 30, 40 gives index 2,
    // so 30.
    return buffer[count / 2];
}

// The start title counts only if some link leads back to it: with A to B and B to A, starting at A
// reaches B and then A, so 2.
static int walkFrom(const std::list<Album>& albums, const std::string& start) {
    std::unordered_set<std::string> reached;
    std::stack<std::string> open;
    open.push(start);
    while (!open.empty()) {
        // Copied, because pop destroys the element on top.
        const std::string here = open.top();
        open.pop();
        for (const Album& album : albums) {
            if (album.getTitolo() == here) {
                const std::string next = album.getCollegamentoA();
                if (reached.count(next) == 0) {
                    // Marking before the push lets each title enter the stack at most once this
                    // way, so cycles end.
                    reached.insert(next);
                    open.push(next);
                }
            }
        }
    }
    return static_cast<int>(reached.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    std::map<std::string, int> cache;  // one walk per distinct title
    int best = 0;
    for (const Album& album : content) {
        const std::string title = album.getTitolo();
        auto hit = cache.find(title);
        if (hit == cache.end()) {
            hit = cache.emplace(title, walkFrom(content, title)).first;
        }
        if (hit->second > best) {
            best = hit->second;
        }
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    return walkFrom(content, content.front().getTitolo());
}
