// Right answers that stay well inside a short time limit even unoptimised:
// the link-reachability queries walk an index of the titles instead of
// scanning the list for every title reached.
#pragma once

#include "Album.h"
#include "CorrectQueries.h"

#include <algorithm>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

using TitleLinks = std::map<std::string, std::vector<std::string>>;

inline TitleLinks titleLinks(const std::list<Album>& albums) {
    TitleLinks links;
    for (const auto& album : albums) links[album.getTitolo()].push_back(album.getCollegamentoA());
    return links;
}

inline int quickReachableFrom(const TitleLinks& links, const std::string& start) {
    std::set<std::string> seen;
    std::vector<std::string> todo{start};
    while (!todo.empty()) {
        auto found = links.find(todo.back());
        todo.pop_back();
        if (found == links.end()) continue;
        for (const auto& link : found->second) {
            if (seen.insert(link).second) todo.push_back(link);
        }
    }
    return static_cast<int>(seen.size());
}

inline int quickMetodo3(const std::list<Album>& albums) {
    if (albums.empty()) return -1;
    TitleLinks links = titleLinks(albums);
    int best = 0;
    for (const auto& entry : links) best = std::max(best, quickReachableFrom(links, entry.first));
    return best;
}

inline int quickMetodo4(const std::list<Album>& albums) {
    if (albums.empty()) return -1;
    return quickReachableFrom(titleLinks(albums), albums.front().getTitolo());
}
