/*
 * Calculates album statistics with local lambdas, placing the main work inside the non-empty
 * branch and returning -1 otherwise. Author totals and the middle price are read directly from
 * `content`. Link reach uses a recursive closure that shares one set of discovered links across
 * all its nested calls, and the size of that set is the result. The maximum query repeats this
 * from every album's title, while the last query uses only the front one.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

int ArchivioMusicale::metodo1() {
    auto isEmpty = [this] { return content.empty(); };
    if (!isEmpty()) {
        auto albumsBy = [this](const std::string& who) {
            int n = 0;
            for (const auto& al : content)
                if (al.getAutore() == who) ++n;
            return n;
        };
        // leader and its total in one lambda
        auto leaderTotal = [&] {
            std::string leader;
            int most = -1;
            for (const auto& al : content) {
                const int n = albumsBy(al.getAutore());
                // Skips counts that do not beat the current best, so among authors with equal
                // counts the one appearing first stays leader.
                if (!(most < n)) continue;
                most = n;
                leader = al.getAutore();
            }
            int sum = 0;
            for (const auto& al : content)
                if (al.getAutore() == leader) sum += al.getPrezzo();
            return sum;
        };
        return leaderTotal();
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        auto kthPrice = [this](std::size_t k) {
            std::vector<int> v;
            for (const auto& al : content) v.push_back(al.getPrezzo());
            // Only position k is guaranteed to hold its sorted value, which is all that is read.
            // The non-empty check keeps k = size / 2 below the size.
            std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
            return v[k];
        };
        return kthPrice(content.size() / 2);
    }
    return -1;
}

// How many titles a recursive walk from `start` finds, following one or more links.
static int reachable(const std::list<Album>& albums, const std::string& start) {
    std::unordered_set<std::string> discovered;
    // A named `std::function` lets the body call itself; capturing by reference makes the nested
    // calls use the same set.
    std::function<void(const std::string&)> explore = [&](const std::string& from) {
        for (const auto& al : albums)
            if (!(al.getTitolo() != from || discovered.find(al.getCollegamentoA()) != discovered.end())) {
                // The insert must come before the recursion: with A->B, B->A the nested calls
                // would otherwise chase each other without end.
                discovered.insert(al.getCollegamentoA());
                explore(al.getCollegamentoA());
            }
    };
    explore(start);
    return static_cast<int>(discovered.size());
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        int top = -1;
        auto keepMax = [&top](int v) {
            if (v > top) top = v;
        };
        for (const auto& al : content) keepMax(reachable(content, al.getTitolo()));
        return top;
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    auto firstTitle = [this] { return content.front().getTitolo(); };
    // The lambda runs only when the list has an element, since `front()` needs one.
    return !content.empty() ? reachable(content, firstTitle()) : -1;
}
