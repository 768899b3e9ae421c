// Right answers to the four queries, written the way an examinee might, for
// the example examinee sources: each breaks one query and keeps the others.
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

inline int reachableFrom(const std::list<Album>& albums, const std::string& start) {
    std::set<std::string> seen;
    std::vector<std::string> todo{start};
    while (!todo.empty()) {
        std::string title = todo.back();
        todo.pop_back();
        for (const auto& album : albums) {
            if (album.getTitolo() == title && seen.insert(album.getCollegamentoA()).second) {
                todo.push_back(album.getCollegamentoA());
            }
        }
    }
    return static_cast<int>(seen.size());
}

inline int correctMetodo3(const std::list<Album>& albums) {
    if (albums.empty()) return -1;
    int best = 0;
    for (const auto& album : albums)
        best = std::max(best, reachableFrom(albums, album.getTitolo()));
    return best;
}

inline int correctMetodo4(const std::list<Album>& albums) {
    if (albums.empty()) return -1;
    return reachableFrom(albums, albums.front().getTitolo());
}
