// Right answers to the four queries, written the way an examinee might, for
// the example examinee sources: each breaks one query and keeps the others.
// The link walks use an index of the titles, so that they stay quick even
// unoptimised and inside a grader's short time limit.
#pragma once

#include "Album.h"

#include <algorithm>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

inline int correctMetodo1(const std::list<Album>& albums) {
    if (albums.empty()) return -1;
    std::map<std::string, int> counts;
    for (const auto& album : albums) ++counts[album.getAutore()];
    std::string leader;
    int most = 0;
    for (const auto& album : albums) {
        if (counts[album.getAutore()] > most) {
            most = counts[album.getAutore()];
            leader = album.getAutore();
        }
    }
    int total = 0;
    for (const auto& album : albums) {
        if (album.getAutore() == leader) total += album.getPrezzo();
    }
    return total;
}

inline int correctMetodo2(const std::list<Album>& albums) {
    if (albums.empty()) return -1;
    std::vector<int> prices;
    for (const auto& album : albums) prices.push_back(album.getPrezzo());
    std::sort(prices.begin(), prices.end());
    return prices[prices.size() / 2];
}

// The links of every title, so that a walk looks a title up instead of
// scanning the whole list for it.
using TitleLinks = std::map<std::string, std::vector<std::string>>;

inline TitleLinks titleLinks(const std::list<Album>& albums) {
    TitleLinks links;
    for (const auto& album : albums) links[album.getTitolo()].push_back(album.getCollegamentoA());
    return links;
}

inline int reachableFrom(const TitleLinks& links, const std::string& start) {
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

inline int correctMetodo3(const std::list<Album>& albums) {
    if (albums.empty()) return -1;
    TitleLinks links = titleLinks(albums);
    int best = 0;
    for (const auto& entry : links) best = std::max(best, reachableFrom(links, entry.first));
    return best;
}

inline int correctMetodo4(const std::list<Album>& albums) {
    if (albums.empty()) return -1;
    return reachableFrom(titleLinks(albums), albums.front().getTitolo());
}
