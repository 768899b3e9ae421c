/*
 * Answers the archive queries with heaps, a sorted set and a growing vector used as a queue. The
 * heaps split the prices around the median, the set orders authors by negated count and first
 * position, and spread expands titles in the order they were found. Both reach queries fill
 * parallel title and link vectors before calling spread.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <functional>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <utility>
#include <vector>

typedef std::pair<int, int> CountAndFirst;
typedef std::priority_queue<int, std::vector<int>, std::greater<int>> Upper;
typedef std::priority_queue<int> Lower;

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    Upper top;
    Lower bottom;
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it) {
        int price = it->getPrezzo();
        // The first price goes to bottom and is moved up at once below, so top is never empty at
        // the end of a pass.
        if (top.empty() || price < top.top())
            bottom.push(price);
        else
            top.push(price);
        if (top.size() > bottom.size() + 1) {
            bottom.push(top.top());
            top.pop();
        } else if (bottom.size() > top.size()) {
            // top ends each pass with the same size as bottom or one more, making its least price
            // the one at index n / 2 in sorted order. For 4, 8, 6 that is 6.
            top.push(bottom.top());
            bottom.pop();
        }
    }
    return top.top();
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::map<std::string, CountAndFirst> stats;
    int index = 0;
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it, ++index) {
        std::map<std::string, CountAndFirst>::iterator s = stats.find(it->getAutore());
        // Counts run downwards from -1, so an author with three albums holds -3 and sorts ahead of
        // one with -2. The index is stored only on first sight.
        if (s != stats.end())
            s->second.first -= 1;
        else
            stats[it->getAutore()] = CountAndFirst(-1, index);
    }
    // (-albums, first index): the least element is the author we want
    std::set<std::pair<CountAndFirst, std::string>> sorted;
    for (std::map<std::string, CountAndFirst>::const_iterator s = stats.begin(); s != stats.end(); ++s)
        sorted.insert(std::make_pair(s->second, s->first));
    const std::string chosen = sorted.begin()->second;
    int total = 0;
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
        if (it->getAutore() == chosen) total += it->getPrezzo();
    return total;
}

static int spread(const std::vector<std::string>& titles, const std::vector<std::string>& links,
                  const std::string& first) {
    std::vector<std::string> line;
    line.push_back(first);
    std::size_t next = 0;
    int found = 0;
    while (true) {
        if (next == line.size()) break;
        // A copy is needed because push_back below may move the vector's storage.
        const std::string here = line[next];
        next++;
        for (std::size_t i = 0; i < titles.size(); i++) {
            if (titles[i] != here) continue;
            // the start sits at line[0] and counts only when it comes back
            if (std::find(line.begin() + 1, line.end(), links[i]) != line.end()) continue;
            // A start that comes back is stored a second time and expanded again, but its links
            // are already listed, so nothing is added. A to B and B to A leaves A, B, A in line
            // and found at 2.
            line.push_back(links[i]);
            found++;
        }
    }
    return found;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::vector<std::string> titles, links;
    for (const Album& a : content) {
        titles.push_back(a.getTitolo());
        links.push_back(a.getCollegamentoA());
    }
    int most = -1;
    for (std::size_t i = 0; i < titles.size(); i++) {
        // The search covers only positions before i, so a title is expanded at its first
        // occurrence and skipped later.
        if (std::find(titles.begin(), titles.begin() + i, titles[i]) != titles.begin() + i) continue;
        most = std::max(most, spread(titles, links, titles[i]));
    }
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::vector<std::string> titles, links;
    for (const Album& a : content) {
        titles.push_back(a.getTitolo());
        links.push_back(a.getCollegamentoA());
    }
    // The list is not empty, so titles[0] exists and is the first album's title.
    return spread(titles, links, titles[0]);
}
