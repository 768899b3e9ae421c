/*
 * Uses a different technique for each query: parallel vectors for author totals, a multiset for
 * the median, repeated rounds over the list for the largest link count, and a stack for the count
 * from the first album. All of them keep their state in local containers and return -1 for an
 * empty list.
 */
#include "ArchivioMusicale.h"

#include <set>
#include <stack>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.size() == 0) return -1;
    // one pass: authors in order of first album, with their count and total side by side
    std::vector<std::string> au;
    std::vector<int> num, tot;
    for (const Album& x : content) {
        std::size_t k = 0;
        while (k < au.size() && au[k] != x.getAutore()) k++;
        // A new author gets a slot in all three vectors together, since index k must mean the same
        // author in each.
        if (k == au.size()) {
            au.push_back(x.getAutore());
            num.push_back(0);
            tot.push_back(0);
        }
        num[k] += 1;
        tot[k] += x.getPrezzo();
    }
    std::size_t w = 0;
    // w starts at the first author and moves only on a strictly larger count, so ties go to the
    // author seen first.
    for (std::size_t k = 0; k < au.size(); k++)
        if (num[k] > num[w]) w = k;
    return tot[w];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::multiset<int> ordered;
    for (auto p = content.cbegin(); p != content.cend(); ++p) ordered.insert(p->getPrezzo());
    auto middle = ordered.cbegin();
    // Multiset order is ascending with duplicates kept; 2, 2, 9 takes one step and yields 2.
    for (std::size_t step = ordered.size() / 2; step > 0; --step) ++middle;
    return *middle;
}

int ArchivioMusicale::metodo3() {
    if (content.size() == 0) return -1;
    int answer = -1;
    for (const Album& s : content) {
        // reached[] lines up with names[]; a round adds every link of a reached or start title
        std::vector<std::string> names;
        names.push_back(s.getTitolo());
        std::vector<bool> reached(1, false);
        bool grew = true;
        // Rounds repeat because list order may not follow link order. With B to C listed before A
        // to B, starting at A finds B in round one and C in round two; round three adds nothing
        // and ends the loop, for a count of 2.
        while (grew) {
            grew = false;
            for (const Album& x : content) {
                std::size_t from = 0;
                while (from < names.size() && names[from] != x.getTitolo()) from++;
                // Index 0 is the start, which may be expanded although it is not reached. Its flag
                // turns true only when a link leads back to it, so it is not counted for free.
                if (from == names.size() || (from != 0 && !reached[from])) continue;
                std::size_t to = 0;
                while (to < names.size() && names[to] != x.getCollegamentoA()) to++;
                if (to == names.size()) {
                    names.push_back(x.getCollegamentoA());
                    reached.push_back(false);
                }
                if (!reached[to]) {
                    reached[to] = true;
                    grew = true;
                }
            }
        }
        int c = 0;
        for (bool r : reached)
            if (r) c++;
        if (c > answer) answer = c;
    }
    return answer;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::set<std::string> marked;
    std::stack<std::string> work;
    work.push(content.front().getTitolo());
    while (work.size() > 0) {
        // Copied because pop removes the element that top() refers to.
        const std::string top = work.top();
        work.pop();
        for (auto p = content.cbegin(); p != content.cend(); ++p) {
            if (p->getTitolo() == top) {
                const std::string dest = p->getCollegamentoA();
                if (marked.count(dest) == 0) {
                    // Recorded when pushed, so a destination is expanded only once even if several
                    // albums lead to it.
                    marked.insert(dest);
                    work.push(dest);
                }
            }
        }
    }
    return (int)marked.size();
}
