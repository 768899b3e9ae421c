/*
 * Answers four queries over the album list, each returning -1 when it is empty. The first totals
 * the prices of the author with the most albums and the second takes a middle price. The last two
 * count the distinct titles that links lead to, from every album in turn or from the front one.
 * The helpers work on the list handed to them and keep nothing between calls.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

// metodo1 with little helpers

static bool authorsMatch(const Album& one, const Album& other) {
    return one.getAutore() == other.getAutore();
}

static int countLike(const std::list<Album>& all, const Album& sample) {
    int c = 0;
    for (const Album& a : all) {
        if (authorsMatch(a, sample)) {
            c = c + 1;
        }
    }
    return c;
}

// Recounts the whole list for each album, so the cost is quadratic. The strict comparison keeps
// the earlier author on a tie: authors A, B, B, A give A.
static std::string leadingAuthor(const std::list<Album>& all) {
    int leaderCount = -1;
    std::string leader = "";
    for (const Album& a : all) {
        int c = countLike(all, a);
        if (c > leaderCount) {
            leader = a.getAutore();
            leaderCount = c;
        }
    }
    return leader;
}

static int pricesOf(const std::list<Album>& all, const std::string& who) {
    int sum = 0;
    for (const Album& a : all) {
        if (a.getAutore() == who) {
            sum = sum + a.getPrezzo();
        }
    }
    return sum;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    return pricesOf(content, leadingAuthor(content));
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::multiset<int> m;
    for (auto& a : content) m.insert(a.getPrezzo());
    // Prices 4, 1, 3, 2 are held as 1, 2, 3, 4, and index 4 / 2 = 2 gives 3.
    return *std::next(m.begin(), m.size() / 2);
}

// numbers the titles, then repeated sweeps over the albums mark what a
// start reaches until nothing new shows up
static int sweep(const std::list<Album>& c, const std::string& start) {
    std::vector<std::string> names;
    auto idx = [&](const std::string& s) {
        auto it = std::find(names.begin(), names.end(), s);
        if (it != names.end()) return int(it - names.begin());
        names.push_back(s);
        return int(names.size()) - 1;
    };
    std::vector<std::pair<int, int>> edges;
    for (auto& a : c) {
        int f = idx(a.getTitolo());
        edges.push_back({f, idx(a.getCollegamentoA())});
    }
    int s = idx(start);
    // Sized after the last idx call, because idx may still add a name.
    std::vector<bool> on(names.size(), false);
    for (bool more = true; more;) {
        more = false;
        // The start acts as a source without being marked, so it counts only when a chain of links
        // leads back to it.
        for (auto& e : edges)
            if ((e.first == s || on[e.first]) && !on[e.second]) on[e.second] = more = true;
    }
    return std::count(on.begin(), on.end(), true);
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    int r = 0;
    for (auto& a : content) r = std::max(r, sweep(content, a.getTitolo()));
    return r;
}

int ArchivioMusicale::metodo4() {
    return content.empty() ? -1 : sweep(content, content.front().getTitolo());
}
