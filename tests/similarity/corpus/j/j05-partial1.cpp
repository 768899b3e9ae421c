/*
 * Finds the leading author by repeated counting, the middle price from a tally of prices, and link
 * reach from an adjacency matrix. The matrix numbers each distinct string on first sight and grows
 * by a row and a column at a time, so it stays square. A depth-first walk then marks reached
 * numbers in a flag array, and the marks are counted. Both link queries build the matrix first and
 * then look up their starting titles in it.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // Scans the whole list on every call, so choosing the author takes time proportional to the
    // square of the album count.
    auto same = [this](const std::string& name) {
        int k = 0;
        for (auto it = content.begin(); it != content.end(); ++it)
            if (it->getAutore() == name) ++k;
        return k;
    };
    // the pick only moves on a strictly larger count: the earliest keeps a tie
    auto chosen = content.begin();
    for (auto it = content.begin(); it != content.end(); ++it)
        if (same(chosen->getAutore()) < same(it->getAutore())) chosen = it;
    const std::string name = chosen->getAutore();
    int total = 0;
    for (auto it = content.begin(); it != content.end(); ++it)
        if (it->getAutore() == name) total += it->getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::map<int, int> timesSeen;  // price -> albums at that price, prices ascending
    for (const Album& a : content) ++timesSeen[a.getPrezzo()];
    // left is the zero-based rank still to be skipped. For prices 5, 5, 8, 9 it starts at 2, the
    // two fives bring it to 0, and 8 is returned.
    std::size_t left = content.size() / 2;
    for (const auto& entry : timesSeen) {
        if (left < static_cast<std::size_t>(entry.second)) return entry.first;
        left -= static_cast<std::size_t>(entry.second);
    }
    // The tallies add up to content.size() and left starts below that, so the loop returns before
    // this point.
    return -1;
}

namespace {

// Distinct titles (album titles and links) numbered by first appearance,
// with an adjacency matrix between them.
struct Matrix {
    std::vector<std::string> names;
    std::vector<std::vector<char>> arc;

    int number(const std::string& s) {
        const auto at = std::find(names.begin(), names.end(), s);
        if (at != names.end()) return static_cast<int>(at - names.begin());
        names.push_back(s);
        // Existing rows gain a column for the new name before its own full-width row is added;
        // arc[from][to] depends on all rows being equally long.
        for (auto& row : arc) row.push_back(0);
        arc.emplace_back(names.size(), 0);
        return static_cast<int>(names.size()) - 1;
    }

    void dfs(int from, std::vector<char>& on) const {
        for (std::size_t to = 0; to < names.size(); ++to)
            if (arc[from][to] && !on[to]) {
                // Marked before descending, so a cycle does not recurse forever.
                on[to] = 1;
                dfs(static_cast<int>(to), on);
            }
    }

    int reached(int from) const {
        // from is not marked here, so it is counted only if an arc leads back to it.
        std::vector<char> on(names.size(), 0);
        dfs(from, on);
        return static_cast<int>(std::count(on.begin(), on.end(), 1));
    }
};

Matrix matrixOf(const std::list<Album>& albums) {
    Matrix m;
    for (const Album& a : albums) {
        // Both numbers are taken before arc is indexed, since number() may enlarge the matrix.
        const int from = m.number(a.getTitolo());
        const int to = m.number(a.getCollegamentoA());
        m.arc[from][to] = 1;
    }
    return m;
}

}  // namespace

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Matrix m = matrixOf(content);
    int best = 0;
    // The titles were all numbered by matrixOf, so number() only looks them up here and the matrix
    // does not grow.
    for (const Album& a : content) best = std::max(best, m.reached(m.number(a.getTitolo())));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Matrix m = matrixOf(content);
    return m.reached(m.number(content.front().getTitolo()));
}
