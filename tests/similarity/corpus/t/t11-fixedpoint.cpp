#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// Repeats passes over all albums until a pass adds nothing new: a title is
// reachable when it is the link of an album whose title is the origin or is
// already reachable.
static int reachedAtFixedPoint(const std::list<Album>& stock, const std::string& origin) {
    std::unordered_set<std::string> reached;
    int addedThisPass = 1;
    while (addedThisPass > 0) {
        addedThisPass = 0;
        for (const Album& item : stock) {
            const std::string from = item.getTitolo();
            if (from != origin && reached.count(from) == 0)
                continue;
            if (reached.insert(item.getCollegamentoA()).second)
                addedThisPass++;
        }
    }
    return static_cast<int>(reached.size());
}

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    std::unordered_map<std::string, int> perAuthor;
    for (const Album& item : content)
        perAuthor[item.getAutore()]++;
    int highest = 0;
    for (const auto& entry : perAuthor)
        highest = std::max(highest, entry.second);
    // walking the list in order finds the author with the earliest album first
    std::string chosen;
    for (const Album& item : content) {
        if (perAuthor[item.getAutore()] == highest) {
            chosen = item.getAutore();
            break;
        }
    }
    int amount = 0;
    for (const Album& item : content)
        if (item.getAutore() == chosen)
            amount += item.getPrezzo();
    return amount;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    std::vector<int> prijzen;
    for (const Album& item : content)
        prijzen.push_back(item.getPrezzo());
    const std::size_t half = prijzen.size() / 2;
    std::partial_sort(prijzen.begin(), prijzen.begin() + half + 1, prijzen.end());
    return prijzen[half];
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    std::unordered_set<std::string> origins;
    int most = -1;
    for (const Album& item : content) {
        if (!origins.insert(item.getTitolo()).second)
            continue;
        most = std::max(most, reachedAtFixedPoint(content, item.getTitolo()));
    }
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return reachedAtFixedPoint(content, content.front().getTitolo());
}
