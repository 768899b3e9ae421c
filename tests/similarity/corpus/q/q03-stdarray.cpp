/*
 * Computes the archive's results on fixed-size arrays filled from the album list at the start of
 * each method. The link part is split in two: NameTable gives each distinct string a number, and
 * LinkTable records albums as pairs of those numbers and counts what can be reached. metodo3 tries
 * each album's title and metodo4 just the first; all return -1 for an empty archive.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <array>
#include <string>

// The data set has 190 albums; leave plenty of room.
constexpr int MAX_ALB = 1024;
// Every album adds at most two names (its title and its link).
constexpr int MAX_NAMES = 2 * MAX_ALB;

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::array<std::string, MAX_ALB> authors;
    std::array<int, MAX_ALB> prices;
    int n = 0;
    for (const Album& a : content) {
        authors[n] = a.getAutore();
        prices[n] = a.getPrezzo();
        n++;
    }
    int leader = 0;
    int leaderCount = -1;
    for (int i = 0; i < n; i++) {
        int c = 0;
        for (int j = 0; j < n; j++)
            if (authors[j] == authors[i]) c++;
        // With authors X, Y, Y, X both count 2, and X stays leader because Y does not exceed it.
        if (c > leaderCount) {
            leaderCount = c;
            leader = i;
        }
    }
    int total = 0;
    for (int j = 0; j < n; j++)
        if (authors[j] == authors[leader]) total += prices[j];
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::array<int, MAX_ALB> prices;
    std::fill(prices.begin(), prices.end(), 0);
    int n = 0;
    for (const Album& a : content) prices[n++] = a.getPrezzo();
    std::sort(prices.begin(), prices.begin() + n);
    // For an even n this is the higher of the two middle prices: index 2 out of 4.
    return prices[n / 2];
}

// Names (titles and links) numbered in order of first appearance.
struct NameTable {
    std::array<std::string, MAX_NAMES> name;
    int used = 0;

    // Linear search, then append: the returned number is fixed for good and equals the count of
    // distinct names seen before it.
    int indexOf(const std::string& s) {
        for (int i = 0; i < used; i++)
            if (name[i] == s) return i;
        name[used] = s;
        return used++;
    }
};

struct LinkTable {
    NameTable names;
    // Slots from links onward hold no meaningful value, so loops stop at links.
    std::array<int, MAX_ALB> from;
    std::array<int, MAX_ALB> to;
    int links = 0;

    explicit LinkTable(const std::list<Album>& albums) {
        for (const Album& a : albums) {
            from[links] = names.indexOf(a.getTitolo());
            to[links] = names.indexOf(a.getCollegamentoA());
            links++;
        }
    }

    int countFrom(int start) const {
        std::array<bool, MAX_NAMES> reached;
        std::fill(reached.begin(), reached.end(), false);
        // Holds the start plus each name once, since a name is pushed only when first marked.
        std::array<int, MAX_NAMES + 1> pending;
        int top = 0;
        pending[top++] = start;
        int found = 0;
        while (top > 0) {
            int cur = pending[--top];
            for (int k = 0; k < links; k++) {
                if (from[k] == cur && !reached[to[k]]) {
                    // Marked before being pushed, so a second link to the same name in this same
                    // pass does not push it twice. The start is not marked and counts only if
                    // reached by a link.
                    reached[to[k]] = true;
                    found++;
                    pending[top++] = to[k];
                }
            }
        }
        return found;
    }
};

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    LinkTable table(content);
    // Any real count exceeds -1, as an album's own link is reached from its title.
    int best = -1;
    for (int k = 0; k < table.links; k++) best = std::max(best, table.countFrom(table.from[k]));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    LinkTable table(content);
    return table.countFrom(table.from[0]);
}
