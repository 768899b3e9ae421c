/*
 * Answers the queries with a different technique for each kind of data. metodo1 compares author
 * names in arrays, and metodo2 finds the middle price by counting how often each value occurs,
 * without sorting the albums. metodo3 and metodo4 share reachableFrom, which indexes the links by
 * title and follows them depth first; metodo3 also remembers results by title. An empty list gives
 * -1 throughout.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

int ArchivioMusicale::metodo1() {
    const int size = content.size();
    if (size == 0) {
        return -1;
    }

    std::string* writers = new std::string[size];
    int* cost = new int[size];
    int idx = 0;
    for (auto album = content.begin(); album != content.end(); album++, idx++) {
        writers[idx] = album->getAutore();
        cost[idx] = album->getPrezzo();
    }

    int topCount = 0;
    int answer = 0;
    for (idx = 0; idx < size; idx++) {
        int other;
        bool repeated = false;
        for (other = 0; other < idx; other++) {
            if (strcmp(writers[other].c_str(), writers[idx].c_str()) == 0) {
                repeated = true;
                break;
            }
        }
        if (repeated) {
            continue;
        }
        int albums = 0;
        int money = 0;
        // Earlier positions need no look, because a match there would have set repeated.
        for (other = idx; other < size; other++) {
            if (strcmp(writers[other].c_str(), writers[idx].c_str()) == 0) {
                albums++;
                money += cost[other];
            }
        }
        // Only a larger count replaces the leader, so ties go to the author seen first.
        if (albums > topCount) {
            topCount = albums;
            answer = money;
        }
    }

    delete[] writers;
    delete[] cost;
    return answer;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    // prices are small whole numbers: counting sort over the range in use
    int low = content.front().getPrezzo();
    int high = low;
    for (const Album& album : content) {
        low = std::min(low, album.getPrezzo());
        high = std::max(high, album.getPrezzo());
    }
    // One slot per value from low to high, both included. The span is computed in long long
    // because high - low may not fit in an int.
    std::vector<int> tally(static_cast<std::size_t>(static_cast<long long>(high) - low) + 1, 0);
    for (const Album& album : content) {
        tally[album.getPrezzo() - low]++;
    }
    // Zero-based rank of the wanted price. For 3, 5, 5 the tally is 1, 0, 2 and the rank 1: slot 0
    // lowers it to 0, slot 1 is empty, and slot 2 holds it, so the result is 3 + 2 = 5.
    int wanted = static_cast<int>(content.size()) / 2;
    for (std::size_t v = 0; v < tally.size(); v++) {
        if (wanted < tally[v]) {
            return low + static_cast<int>(v);
        }
        wanted -= tally[v];
    }
    return -1;
}

namespace {

int reachableFrom(const std::list<Album>& albums, const std::string& origin) {
    std::unordered_multimap<std::string, std::string> arcs;
    for (const Album& album : albums) {
        arcs.emplace(album.getTitolo(), album.getCollegamentoA());
    }
    std::unordered_set<std::string> found;
    // A std::function gives the lambda a name it can call itself by; it captures by reference, so
    // all levels share found.
    std::function<void(const std::string&)> go = [&](const std::string& title) {
        auto range = arcs.equal_range(title);
        for (auto arc = range.first; arc != range.second; ++arc) {
            // The link is recorded before the recursive call, which stops cycles from recursing
            // forever.
            if (found.insert(arc->second).second) {
                go(arc->second);
            }
        }
    };
    // origin is not put into found, so it counts only when a link leads to it.
    go(origin);
    return static_cast<int>(found.size());
}

}  // namespace

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    std::unordered_map<std::string, int> cache;
    int result = -1;
    for (const Album& album : content) {
        auto known = cache.find(album.getTitolo());
        // Albums with the same title have the same reach, so it is worked out once per distinct
        // title.
        int n = known != cache.end() ? known->second : (cache[album.getTitolo()] = reachableFrom(content, album.getTitolo()));
        result = std::max(result, n);
    }
    return result;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    return reachableFrom(content, content.front().getTitolo());
}
