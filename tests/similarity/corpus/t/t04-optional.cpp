/*
 * Four queries over `content`, where std::optional carries the "no albums" case from the helpers
 * up to the methods, which turn it into -1. top_author picks the author by counting again for each
 * album, and price_sum_of then totals that author's prices. reach_len follows links from title to
 * title and serves both the maximum over all albums and the single walk from the first one.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

std::optional<std::string> first_title(const std::list<Album>& albums) {
    if (albums.empty()) {
        return std::nullopt;
    }
    return albums.front().getTitolo();
}

int albums_by(const std::list<Album>& albums, const std::string& author) {
    int n = 0;
    for (const auto& album : albums) {
        if (album.getAutore() == author) {
            ++n;
        }
    }
    return n;
}

std::optional<std::string> top_author(const std::list<Album>& albums) {
    std::optional<std::string> top;
    int top_n = 0;
    for (const auto& album : albums) {
        const int n = albums_by(albums, album.getAutore());
        // The first album always gets past this, since its author counts at least 1; later authors
        // need a strictly higher count, so ties go to the earliest.
        if (n > top_n) {
            top_n = n;
            top = album.getAutore();
        }
    }
    return top;
}

int price_sum_of(const std::list<Album>& albums, const std::string& author) {
    int sum = 0;
    for (const auto& album : albums) {
        if (album.getAutore() == author) {
            sum += album.getPrezzo();
        }
    }
    return sum;
}

// Size of the set of titles reachable from `from` in one or more hops.
int reach_len(const std::list<Album>& albums, const std::string& from) {
    // Holds link targets, not the start: a single album X->X gives 1 from X because its own link
    // names it.
    std::set<std::string> seen;
    std::vector<std::string> todo{from};
    while (!todo.empty()) {
        const std::string here = todo.back();
        todo.pop_back();
        for (const auto& album : albums) {
            // No break after a match: several albums may share a title, and the links of all of
            // them are followed.
            if (album.getTitolo() != here) {
                continue;
            }
            auto [_, inserted] = seen.insert(album.getCollegamentoA());
            if (inserted) {
                todo.push_back(album.getCollegamentoA());
            }
        }
    }
    return static_cast<int>(seen.size());
}

} // namespace

int ArchivioMusicale::metodo1() {
    const auto author = top_author(content);
    if (!author) {
        return -1;
    }
    return price_sum_of(content, *author);
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    std::vector<int> prices;
    for (const auto& album : content) {
        prices.push_back(album.getPrezzo());
    }
    std::sort(prices.begin(), prices.end());
    // The index stays below size for any non-empty list: one price reads index 0, five read index
    // 2, six read index 3.
    return prices.at(prices.size() / 2);
}

int ArchivioMusicale::metodo3() {
    std::optional<int> best;
    for (const auto& album : content) {
        const int len = reach_len(content, album.getTitolo());
        if (!best || len > *best) {
            best = len;
        }
    }
    return best.value_or(-1);
}

int ArchivioMusicale::metodo4() {
    const auto start = first_title(content);
    if (!start) {
        return -1;
    }
    return reach_len(content, *start);
}
