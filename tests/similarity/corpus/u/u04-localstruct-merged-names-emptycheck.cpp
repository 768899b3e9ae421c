/*
 * Folds the album list with accumulate to get the leading author's total, the middle price and the
 * largest reach, each behind a non-empty check that otherwise gives -1. Reach is found by
 * reachedFrom, which keeps the links already found and those still to expand together in one local
 * struct. The fold in metodo3 runs that walk once per album, and metodo4 runs it once for the
 * front album.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        struct Tally {
            int albums;
            int money;
        };
        // Gathers count and price sum in one pass, so the winner's money is ready without another
        // scan.
        auto tallyOf = [this](const std::string& who) {
            return std::accumulate(content.begin(), content.end(), Tally{0, 0}, [&who](Tally t, const Album& a) {
                return a.getAutore() == who ? Tally{t.albums + 1, t.money + a.getPrezzo()} : t;
            });
        };
        auto best = std::accumulate(
            content.begin(), content.end(), std::optional<Tally>{},
            [&tallyOf](std::optional<Tally> acc, const Album& a) {
                auto t = tallyOf(a.getAutore());
                // A later author needs a strictly higher count to take over. With counts 2 for Al
                // and 2 for Bo, Al stays if listed first.
                if (!acc || t.albums > acc->albums) return std::optional<Tally>{t};
                return acc;
            });
        // Dereferencing is valid because a non-empty list fills the optional at its first album.
        return best->money;
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        auto costs = std::accumulate(content.begin(), content.end(), std::vector<int>{},
                                     [](std::vector<int> v, const Album& a) {
                                         v.push_back(a.getPrezzo());
                                         return v;
                                     });
        auto mid = costs.begin() + static_cast<long>(costs.size() / 2);
        // Puts the element that sorting would place at mid there, without ordering the rest. The
        // iterator stays valid as nothing is resized.
        std::nth_element(costs.begin(), mid, costs.end());
        return *mid;
    }
    return -1;
}

namespace {

std::optional<int> reachedFrom(const std::list<Album>& albums, const std::optional<std::string>& origin) {
    if (!origin) return std::nullopt;
    struct Walk {
        std::set<std::string> done;
        std::vector<std::string> todo;
    } w{{}, {*origin}};
    auto step = [&albums, &w](const std::string& title) {
        std::for_each(albums.begin(), albums.end(), [&](const Album& a) {
            // Queued only on first insertion, so an album linking to its own title adds 1 and the
            // walk ends.
            if (a.getTitolo() == title && w.done.insert(a.getCollegamentoA()).second)
                w.todo.push_back(a.getCollegamentoA());
        });
    };
    while (!w.todo.empty()) {
        auto title = w.todo.back();
        w.todo.pop_back();
        step(title);
    }
    return static_cast<int>(w.done.size());
}

}  // namespace

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        auto top = std::accumulate(content.begin(), content.end(), std::optional<int>{},
                                   [this](std::optional<int> acc, const Album& a) {
                                       auto r = reachedFrom(content, a.getTitolo());
                                       // acc is empty only for the first album, whose result is
                                       // taken whatever its size.
                                       return (!acc || *r > *acc) ? r : acc;
                                   });
        return top.value_or(-1);
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) {
        return reachedFrom(content, content.front().getTitolo()).value_or(-1);
    }
    return -1;
}
