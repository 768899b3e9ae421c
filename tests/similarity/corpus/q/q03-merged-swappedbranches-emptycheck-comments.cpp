/*
 * Loads the albums into fixed-size arrays on each call and works by index from there. metodo1
 * compares authors pairwise, metodo2 sorts prices, and metodo3 and metodo4 build a LinkTable that
 * numbers the names and then walks the numbered links. The work sits inside the non-empty branch,
 * and an empty archive falls through to the -1 at the end.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <array>
#include <string>

// room for far more albums than the test uses
constexpr int MAX_ALB = 1024;
// a title and a link per album at most
constexpr int MAX_NAMES = 2 * MAX_ALB;

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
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
            // An equal count is skipped too, so the earlier author keeps a tie.
            if (c <= leaderCount) continue;
            leaderCount = c;
            leader = i;
        }
        int total = 0;
        for (int j = 0; j < n; j++)
            if (authors[j] == authors[leader]) total += prices[j];
        return total;
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        std::array<int, MAX_ALB> prices;
        std::fill(prices.begin(), prices.end(), 0);
        int n = 0;
        for (const Album& a : content) prices[n++] = a.getPrezzo();
        // Bounded by n, so the zeros after the last price stay out of the order; 8, 3, 5 becomes
        // 3, 5, 8 and index 1 gives 5.
        std::sort(prices.begin(), prices.begin() + n);
        return prices[n / 2];
    }
    return -1;
}

// titles and links as numbers, plus the reach count from one of them
struct LinkTable {
    std::array<std::string, MAX_NAMES> name;
    int used = 0;
    // No initial values here: entries mean something only below links.
    std::array<int, MAX_ALB> from;
    std::array<int, MAX_ALB> to;
    int links = 0;

    // Returns the position of a name, adding it at the end if new; numbers never change
    // afterwards, so from and to can store them.
    int indexOf(const std::string& s) {
        for (int i = 0; i < used; i++)
            if (name[i] == s) return i;
        name[used] = s;
        return used++;
    }

    explicit LinkTable(const std::list<Album>& albums) {
        for (const Album& a : albums) {
            from[links] = indexOf(a.getTitolo());
            to[links] = indexOf(a.getCollegamentoA());
            links++;
        }
    }

    int countFrom(int start) const {
        std::array<bool, MAX_NAMES> reached;
        // A local array of bool starts with indeterminate values, so it must be cleared before the
        // first test.
        std::fill(reached.begin(), reached.end(), false);
        std::array<int, MAX_NAMES + 1> pending;
        int top = 0;
        pending[top++] = start;
        int found = 0;
        while (top > 0) {
            int cur = pending[--top];
            for (int k = 0; k < links; k++) {
                // Skips links that leave another title or lead to one already reached. The second
                // test is what ends a cycle: with 0 to 1 and 1 to 0, starting at 0 finds 1, then
                // 0, and stops with 2.
                if (from[k] != cur || reached[to[k]]) continue;
                reached[to[k]] = true;
                found++;
                pending[top++] = to[k];
            }
        }
        return found;
    }
};

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        LinkTable table(content);
        int best = -1;
        // A title shared by several albums is walked again for each, with the same result.
        for (int k = 0; k < table.links; k++) best = std::max(best, table.countFrom(table.from[k]));
        return best;
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) {
        LinkTable table(content);
        return table.countFrom(table.from[0]);
    }
    return -1;
}
