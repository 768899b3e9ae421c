/*
 * Link counting lives in one lambda shared by metodo3 and metodo4, while metodo1 uses local
 * lambdas to pick the leading author and total that author's prices. metodo2 sorts a copy of the
 * prices and reads the middle one. Each method returns -1 for an empty list and leaves content as
 * it was.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <map>
#include <string>

namespace {

// Breadth-first walk; `distance` keeps how many links away each reached title
// lies (handy when debugging), and its size is the answer.
const auto walkFrom = [](const std::list<Album>& albums, const std::string& origin)
{
    std::map<std::string, int> distance;
    std::deque<std::pair<std::string, int>> pending;
    pending.emplace_back(origin, 0);
    while (!pending.empty()) {
        const std::string title = pending.front().first;
        const int steps = pending.front().second;
        pending.pop_front();
        for (const Album& album : albums) {
            if (album.getTitolo() != title) continue;
            const std::string target = album.getCollegamentoA();
            // The origin is not recorded at the start, so it is counted only if some link points
            // back to it.
            if (distance.count(target)) continue;
            distance[target] = steps + 1;
            pending.emplace_back(target, steps + 1);
        }
    }
    return static_cast<int>(distance.size());
};

}  // namespace

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;

    std::map<std::string, int> count;
    for (const Album& album : content) count[album.getAutore()] += 1;

    int most = 0;
    for (const auto& entry : count) most = std::max(most, entry.second);

    // the first album whose author reaches the maximum names the leader
    auto findLeader = [&]() {
        for (const Album& album : content) {
            // Scanning the list rather than the map settles ties by position: authors B, A, A, B
            // give most 2 and leader B.
            if (count[album.getAutore()] == most) {
                return album.getAutore();
            }
        }
        // Spelled as std::string so that both returns deduce the same type; some author holds the
        // maximum, so the loop returns first.
        return std::string();
    };
    std::string leader = findLeader();

    auto totalOf = [this](const std::string& who) {
        int total = 0;
        for (const Album& album : content)
            if (album.getAutore() == who) total += album.getPrezzo();
        return total;
    };
    return totalOf(leader);
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::deque<int> prices;
    for (const Album& album : content) prices.push_back(album.getPrezzo());
    std::sort(prices.begin(), prices.end());
    // Prices 8, 3, 6, 1 sort to 1, 3, 6, 8, and index 2 gives 6.
    return prices.at(prices.size() / 2);
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    int best = -1;
    // A repeated title is walked again but yields the same count, so the maximum is unaffected.
    for (const Album& album : content) best = std::max(best, walkFrom(content, album.getTitolo()));
    return best;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    return walkFrom(content, content.front().getTitolo());
}
