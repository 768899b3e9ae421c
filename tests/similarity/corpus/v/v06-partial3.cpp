/*
 * Answers the archive queries mostly through standard algorithms, with -1 for an empty list.
 * Author counts are recomputed by scanning the list whenever they are compared, and the middle
 * price comes from a partial sort. titlesMet walks the links breadth first for metodo3, while
 * metodo4 does its own walk with a stack; the order differs but the set of titles reached does
 * not.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    auto byAuthor = [this](const std::string& who) {
        return std::count_if(content.begin(), content.end(), [&](const Album& a) { return a.getAutore() == who; });
    };
    // max_element returns the first of equal maxima, so the earliest author wins
    auto lead = std::max_element(content.begin(), content.end(), [&](const Album& x, const Album& y) {
        // Both counts are taken afresh at each comparison, so finding the leader costs time
        // quadratic in the number of albums.
        return byAuthor(x.getAutore()) < byAuthor(y.getAutore());
    });
    const std::string who = lead->getAutore();
    return std::accumulate(content.begin(), content.end(), 0, [&](int acc, const Album& a) {
        return a.getAutore() == who ? acc + a.getPrezzo() : acc;
    });
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // Sized up front because transform writes over existing elements and does not append.
    std::vector<int> v(content.size());
    std::transform(content.begin(), content.end(), v.begin(), [](const Album& a) { return a.getPrezzo(); });
    // Only positions 0 to n/2 need to be in order. For 5 prices that sorts the 3 smallest, and
    // v[2] is the middle one.
    std::partial_sort(v.begin(), v.begin() + v.size() / 2 + 1, v.end());
    return v[v.size() / 2];
}

// every title met on the way from `source`, each once
static int titlesMet(std::list<Album>& shelf, std::string source) {
    std::list<std::string> known;
    std::list<std::string> backlog(1, source);
    // The front entry is removed only after its links have been appended, so the backlog empties
    // once no new title turns up.
    for (; !backlog.empty(); backlog.pop_front()) {
        const std::string now = backlog.front();
        for (std::list<Album>::iterator a = shelf.begin(); a != shelf.end(); a++) {
            if (a->getTitolo() != now) continue;
            std::string goal = a->getCollegamentoA();
            if (std::find(known.begin(), known.end(), goal) != known.end()) continue;
            known.push_back(goal);
            backlog.push_back(goal);
        }
    }
    return (int)known.size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    int most = 0;
    for (std::list<Album>::iterator o = content.begin(); o != content.end(); o++) {
        int k = titlesMet(content, o->getTitolo());
        most = k > most ? k : most;
    }
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    const std::string start = content.front().getTitolo();
    std::vector<std::string> reach;
    std::vector<std::string> todo{start};
    while (!todo.empty()) {
        std::string t = todo.back();
        todo.pop_back();
        std::for_each(content.begin(), content.end(), [&](const Album& a) {
            if (a.getTitolo() == t && std::none_of(reach.begin(), reach.end(),
                                                   [&](const std::string& r) { return r == a.getCollegamentoA(); })) {
                reach.push_back(a.getCollegamentoA());
                todo.push_back(a.getCollegamentoA());
            }
        });
    }
    return static_cast<int>(reach.size());
}
