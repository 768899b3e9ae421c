/*
 * Derives four figures from the albums in content, returning -1 if there are none. The total for
 * the author with the most albums and the middle price come from plain loops over the list. The
 * two link queries share a recursive search that scans the whole list for each title it visits and
 * collects the targets in a set.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

std::optional<std::string> openingTitle(const std::list<Album>& archive) {
    if (!archive.empty())
        return archive.front().getTitolo();
    return std::nullopt;
}

int linkedCount(const std::list<Album>& archive, const std::string& origin) {
    std::set<std::string> got;
    // A lambda cannot name itself through auto, so std::function gives it a declared type it can
    // capture and call.
    std::function<void(const std::string&)> go = [&](const std::string& t) {
        for (const Album& al : archive)
            if (al.getTitolo() == t && got.insert(al.getCollegamentoA()).second)
                go(al.getCollegamentoA());
    };
    go(origin);
    return static_cast<int>(got.size());
}

} // namespace

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        auto albumsBy = [this](const std::string& who) {
            long n = 0;
            for (const Album& al : content)
                if (al.getAutore() == who)
                    ++n;
            return n;
        };
        std::optional<std::string> top;
        // top is empty for the first album only; after that a tie leaves it unchanged.
        for (const Album& al : content)
            if (!top || albumsBy(al.getAutore()) > albumsBy(*top))
                top = al.getAutore();
        int money = 0;
        for (const Album& al : content)
            money = al.getAutore() == *top ? money + al.getPrezzo() : money;
        return money;
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        std::vector<int> cost(content.size());
        std::size_t k = 0;
        // cost already has one slot per album, so k stays within it.
        for (const Album& al : content)
            cost[k++] = al.getPrezzo();
        std::sort(cost.begin(), cost.end());
        return cost[cost.size() / 2];
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        std::vector<int> counts;
        for (const Album& al : content)
            counts.push_back(linkedCount(content, al.getTitolo()));
        // Every count is at least 0, so the start value -1 is always replaced.
        int most = -1;
        for (int c : counts)
            most = std::max(most, c);
        return most;
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    const std::optional<std::string> origin = openingTitle(content);
    if (origin)
        return linkedCount(content, *origin);
    return -1;
}
