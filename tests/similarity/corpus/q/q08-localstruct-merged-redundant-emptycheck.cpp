/*
 * Gathers album data into named groups through Grouper, then derives author and link results from
 * them. reachFromGroup builds the title groups and walks their links, either from group 0 alone or
 * from each title that has albums, which lets metodo3 and metodo4 share one routine. metodo2 does
 * without groups and keeps a sorted price vector. Asserts restate what the steps guarantee, and an
 * empty content falls through to -1.
 */
#include "ArchivioMusicale.h"

#include <cassert>
#include <string>
#include <utility>
#include <vector>

typedef std::vector<std::pair<std::string, std::vector<int>>> Groups;

// Groups keyed by name, in order of first appearance.
struct Grouper {
    Groups groups;

    std::size_t groupFor(const std::string& key) {
        for (std::size_t g = 0; g < groups.size(); g++)
            if (groups[g].first == key) return g;
        // Appending keeps earlier numbers stable, which matters because link lists store these
        // numbers.
        groups.push_back(std::make_pair(key, std::vector<int>()));
        return groups.size() - 1;
    }
};

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        Grouper byAuthor;
        for (const Album& al : content)
            byAuthor.groups[byAuthor.groupFor(al.getAutore())].second.push_back(al.getPrezzo());

        std::size_t chosen = 0;
        for (std::size_t g = 1; g < byAuthor.groups.size(); g++)
            if (byAuthor.groups[g].second.size() > byAuthor.groups[chosen].second.size()) chosen = g;

        int sum = 0;
        for (int p : byAuthor.groups[chosen].second) sum += p;
        assert(!byAuthor.groups[chosen].second.empty());
        return sum;
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        std::vector<int> ordered;
        for (const Album& al : content) {
            // Passing over equal prices puts the new one after them; either way ordered remains
            // ascending.
            std::size_t pos = 0;
            while (pos < ordered.size() && ordered[pos] <= al.getPrezzo()) pos++;
            ordered.insert(ordered.begin() + static_cast<long>(pos), al.getPrezzo());
        }
        for (std::size_t k = 1; k < ordered.size(); k++) assert(ordered[k - 1] <= ordered[k]);
        // The upper middle for even counts: 10, 20 gives index 1, price 20.
        return ordered[ordered.size() / 2];
    }
    return -1;
}

// Builds the title groups and measures the reach from one of them.
static int reachFromGroup(const std::list<Album>& albums, bool everyStart) {
    // Bundles the groups with the walk, so from needs only a start number.
    struct Walker {
        Grouper titles;
        int from(std::size_t start) const {
            const Groups& groups = titles.groups;
            // The start is left unmarked: with A->B, B->A both titles count from A, with A->B
            // alone only B does.
            std::vector<bool> got(groups.size(), false);
            std::vector<std::size_t> waiting(1, start);
            int size = 0;
            while (!waiting.empty()) {
                std::size_t g = waiting.back();
                waiting.pop_back();
                for (int to : groups[g].second) {
                    // Each group is marked and pushed at most once through a link, so cycles
                    // terminate.
                    if (!got[static_cast<std::size_t>(to)]) {
                        got[static_cast<std::size_t>(to)] = true;
                        size++;
                        waiting.push_back(static_cast<std::size_t>(to));
                    }
                }
            }
            return size;
        }
    } walker;
    for (const Album& al : albums) {
        std::size_t from = walker.titles.groupFor(al.getTitolo());
        std::size_t to = walker.titles.groupFor(al.getCollegamentoA());
        // The indexes are taken before this access because groupFor may reallocate groups.
        walker.titles.groups[from].second.push_back(static_cast<int>(to));
    }
    // Group 0 is the first album's title. This path needs a non-empty list, which the callers
    // check.
    if (!everyStart) return walker.from(0);
    int best = -1;
    for (std::size_t g = 0; g < walker.titles.groups.size(); g++) {
        // An empty group is a name that occurs only as a link target, not as the title of an
        // album.
        if (walker.titles.groups[g].second.empty()) continue;
        int r = walker.from(g);
        if (r > best) best = r;
    }
    return best;
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        int best = reachFromGroup(content, true);
        // Holds because group 0 has at least one link and so is among the starts tried. With
        // asserts enabled this builds and walks the groups a second time; with NDEBUG the call
        // disappears.
        assert(best >= reachFromGroup(content, false));
        return best;
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) return reachFromGroup(content, false);
    return -1;
}
