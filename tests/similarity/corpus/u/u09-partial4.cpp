/*
 * Four queries on the album list, each giving -1 when it is empty. Author totals come from a tally
 * in first-seen order, and the middle price from a sorted copy. The two link queries count
 * distinct targets reached from a title: metodo3 starts from each album in turn and rescans the
 * list for matches, while metodo4 starts from the first album only and looks matches up in the
 * sorted output of orderedArcs.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<std::string> authorsInOrder;
    // Runs parallel to authorsInOrder: the same index names an author and its count, so both must
    // grow together.
    std::vector<int> perAuthor;
    for (std::list<Album>::iterator a = content.begin(); a != content.end(); ++a) {
        std::vector<std::string>::iterator f = std::find(authorsInOrder.begin(), authorsInOrder.end(), a->getAutore());
        if (f == authorsInOrder.end()) {
            authorsInOrder.push_back(a->getAutore());
            perAuthor.push_back(1);
        } else {
            perAuthor[f - authorsInOrder.begin()] += 1;
        }
    }
    std::size_t w = 0;
    for (std::size_t k = 0; k < perAuthor.size(); ++k) {
        if (perAuthor[k] > perAuthor[w]) w = k;
    }
    int s = 0;
    for (std::list<Album>::iterator a = content.begin(); a != content.end(); ++a) {
        if (a->getAutore() == authorsInOrder[w]) s += a->getPrezzo();
    }
    return s;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> v;
    for (std::list<Album>::iterator a = content.begin(); a != content.end(); ++a) v.push_back(a->getPrezzo());
    std::stable_sort(v.begin(), v.end());
    // Prices 1, 3, 5, 9 give index 2, thus 5: the upper of the two middle values for an even
    // count.
    std::size_t half = v.size() / 2;
    return v.at(half);
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    int top = -1;
    for (std::list<Album>::iterator s = content.begin(); s != content.end(); ++s) {
        std::deque<std::string> fifo;
        std::vector<std::string> reached;
        fifo.push_back(s->getTitolo());
        while (!fifo.empty()) {
            std::string t = fifo.front();
            fifo.pop_front();
            for (std::list<Album>::iterator a = content.begin(); a != content.end(); ++a) {
                if (a->getTitolo() != t) continue;
                // Skipping targets already reached bounds the queue, so cycles end. The start
                // isn't marked, and so it counts only when a link leads back to it.
                if (std::find(reached.begin(), reached.end(), a->getCollegamentoA()) != reached.end()) continue;
                reached.push_back(a->getCollegamentoA());
                fifo.push_back(a->getCollegamentoA());
            }
        }
        if ((int)reached.size() > top) top = (int)reached.size();
    }
    return top;
}

typedef std::pair<std::string, std::string> Arc;

static std::vector<Arc> orderedArcs(const std::list<Album>& albums) {
    std::vector<Arc> arcs;
    for (const auto& al : albums) arcs.push_back(Arc(al.getTitolo(), al.getCollegamentoA()));
    std::sort(arcs.begin(), arcs.end());
    return arcs;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    const std::vector<Arc> arcs = orderedArcs(content);
    std::set<std::string> touched;
    std::vector<std::string> backlog;
    backlog.push_back(content.front().getTitolo());
    while (!backlog.empty()) {
        // Copied because pop_back destroys the element.
        const std::string here = backlog.back();
        backlog.pop_back();
        // Sorting makes the arcs of one title adjacent, so the loop can stop at the first other
        // title.
        for (auto it = std::lower_bound(arcs.begin(), arcs.end(), Arc(here, "")); it != arcs.end() && it->first == here; ++it) {
            bool firstTime;
            std::tie(std::ignore, firstTime) = touched.insert(it->second);
            if (firstTime) backlog.push_back(it->second);
        }
    }
    return (int)touched.size();
}
