#include "ArchivioMusicale.h"

#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

namespace {

// title -> every link leaving an album with that title (titles may repeat)
std::map<std::string, std::vector<std::string>> buildLinks(const std::list<Album>& albums) {
    std::map<std::string, std::vector<std::string>> links;
    for (const Album& album : albums) {
        links[album.getTitolo()].push_back(album.getCollegamentoA());
    }
    return links;
}

// Breadth-first walk; the start enters the set only if a link leads back.
int reachableFrom(const std::map<std::string, std::vector<std::string>>& links,
                  const std::string& start) {
    std::set<std::string> seen;
    std::queue<std::string> frontier;
    frontier.push(start);
    while (!frontier.empty()) {
        std::string title = frontier.front();
        frontier.pop();
        auto found = links.find(title);
        if (found == links.end()) {
            continue;
        }
        for (const std::string& next : found->second) {
            if (seen.insert(next).second) {
                frontier.push(next);
            }
        }
    }
    return static_cast<int>(seen.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    std::map<std::string, int> albumsBy;
    std::map<std::string, int> totalBy;
    for (const Album& album : content) {
        ++albumsBy[album.getAutore()];
        totalBy[album.getAutore()] += album.getPrezzo();
    }
    // list order decides ties: only a strictly larger count replaces the leader
    std::string leader;
    int best = 0;
    for (const Album& album : content) {
        int count = albumsBy[album.getAutore()];
        if (count > best) {
            best = count;
            leader = album.getAutore();
        }
    }
    return totalBy[leader];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    // price -> how many albums have it; walk the map in order up to n/2
    std::map<int, int> histogram;
    for (const Album& album : content) {
        ++histogram[album.getPrezzo()];
    }
    int position = static_cast<int>(content.size()) / 2;
    for (const auto& entry : histogram) {
        if (position < entry.second) {
            return entry.first;
        }
        position -= entry.second;
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    auto links = buildLinks(content);
    int best = 0;
    for (const auto& entry : links) {
        int size = reachableFrom(links, entry.first);
        if (size > best) {
            best = size;
        }
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    return reachableFrom(buildLinks(content), content.front().getTitolo());
}
