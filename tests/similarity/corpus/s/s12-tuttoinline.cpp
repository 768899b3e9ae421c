/*
 * Answers four queries over the album list, each giving -1 when it is empty: the summed prices of
 * the author with most albums, the price at sorted position n/2, the largest number of titles
 * reachable by links from any album, and that number from the first album. Each method does all
 * its work inline and shares nothing but content. The two link queries run the same walk, in which
 * got holds the link targets found so far and open the titles still to expand.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <queue>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.begin() == content.end()) return -1;
    std::vector<std::string> names;
    std::vector<int> howMany;
    std::vector<int> money;
    std::list<Album>::iterator a = content.begin();
    do {
        std::string who = a->getAutore();
        std::size_t k = 0;
        bool there = false;
        // The loop below reads names[k] before it tests k, so an empty vector must skip it.
        if (!names.empty()) {
            do {
                if (names[k] == who)
                    there = true;
                else
                    k++;
            } while (!there && k < names.size());
        }
        // The three vectors grow together, so one index k serves an author's name, count and price
        // sum.
        if (!there) {
            names.push_back(who);
            howMany.push_back(0);
            money.push_back(0);
            k = names.size() - 1;
        }
        howMany[k] += 1;
        money[k] += a->getPrezzo();
        ++a;
    } while (a != content.end());
    std::size_t w = 0, k = 1;
    while (k < names.size()) {
        // The strict test leaves a tie with the author seen first: authors A, B, B, A give counts
        // 2 and 2, and w stays 0.
        if (howMany[k] > howMany[w]) w = k;
        k++;
    }
    return money[w];
}

int ArchivioMusicale::metodo2() {
    if (content.begin() == content.end()) return -1;
    // min-heap of prices; pop n/2 of them and the top is the answer
    std::priority_queue<int, std::vector<int>, std::greater<int>> heap;
    std::list<Album>::iterator a = content.begin();
    do {
        heap.push(a->getPrezzo());
        ++a;
    } while (a != content.end());
    // For prices 5, 1, 3, 9 drop is 2, so 1 and 3 go and 5 is left on top. Half of a non-zero size
    // is below the size, so the heap still holds a price at the end.
    std::size_t drop = content.size() / 2;
    while (drop > 0) {
        heap.pop();
        drop--;
    }
    return heap.top();
}

int ArchivioMusicale::metodo3() {
    if (content.begin() == content.end()) return -1;
    int answer = 0;
    std::list<Album>::iterator from = content.begin();
    do {
        std::vector<std::string> got;  // kept sorted
        std::priority_queue<std::string> open;
        open.push(from->getTitolo());
        do {
            std::string now = open.top();
            open.pop();
            for (std::list<Album>::iterator b = content.begin(); b != content.end(); ++b) {
                if (b->getTitolo() != now) continue;
                std::string dest = b->getCollegamentoA();
                std::vector<std::string>::iterator where =
                    std::lower_bound(got.begin(), got.end(), dest);
                // A target already in got is not queued again, which is what ends the walk on
                // circular links. Otherwise where is the slot that keeps got sorted for the next
                // search.
                if (where != got.end() && *where == dest) continue;
                got.insert(where, dest);
                open.push(dest);
            }
        } while (!open.empty());
        if ((int)got.size() > answer) answer = (int)got.size();
        ++from;
    } while (from != content.end());
    return answer;
}

int ArchivioMusicale::metodo4() {
    if (content.begin() == content.end()) return -1;
    std::vector<std::string> got;  // kept sorted
    std::priority_queue<std::string> open;
    open.push(content.front().getTitolo());
    do {
        std::string now = open.top();
        open.pop();
        for (std::list<Album>::iterator b = content.begin(); b != content.end(); ++b) {
            if (b->getTitolo() != now) continue;
            std::string dest = b->getCollegamentoA();
            std::vector<std::string>::iterator where =
                std::lower_bound(got.begin(), got.end(), dest);
            if (where != got.end() && *where == dest) continue;
            got.insert(where, dest);
            open.push(dest);
        }
    } while (!open.empty());
    // The starting title counts only if some link leads back to it.
    return (int)got.size();
}
