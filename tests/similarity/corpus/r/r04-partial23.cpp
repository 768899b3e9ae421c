/*
 * Answers the four archive queries, with -1 for an empty list, by differing means. The author
 * query sorts rows and measures runs, and the price query walks a multiset to its middle. metodo3
 * runs followAll over sorted title pairs once per distinct title, whereas metodo4 does its own
 * breadth-first search straight over the album list.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // sorted copy of (author, position, price); one run per author
    struct Row {
        std::string author;
        int position;
        int price;
    };
    std::vector<Row> rows;
    int at = 0;
    for (const Album& al : content) rows.push_back(Row{al.getAutore(), at++, al.getPrezzo()});
    // Ordering by position within an author makes the first row of each run hold that author's
    // earliest album.
    std::sort(rows.begin(), rows.end(), [](const Row& x, const Row& y) {
        return x.author != y.author ? x.author < y.author : x.position < y.position;
    });
    int bestRun = 0, bestFirst = 0, bestSum = 0;
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t j = i;
        int sum = 0;
        while (j < rows.size() && rows[j].author == rows[i].author) sum += rows[j++].price;
        int run = static_cast<int>(j - i);
        // Runs come in name order, so ties need the position. For B 10, A 5, B 7, A 1 the run of A
        // sets 2 albums, first at 1, sum 6; the run of B ties but starts at 0, so 17 is returned.
        if (run > bestRun || (run == bestRun && rows[i].position < bestFirst)) {
            bestRun = run;
            bestFirst = rows[i].position;
            bestSum = sum;
        }
        i = j;
    }
    return bestSum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::multiset<int> bag;
    for (const Album& x : content) bag.insert(x.getPrezzo());
    std::multiset<int>::const_iterator pick = bag.begin();
    for (std::size_t left = bag.size() / 2; left != 0; --left) ++pick;
    return *pick;
}

typedef std::multiset<std::pair<std::string, std::string>> TitleLinks;

static int followAll(const TitleLinks& pairs, const std::string& origin) {
    std::set<std::string> hit;
    std::vector<std::string> stack(1, origin);
    while (!stack.empty()) {
        const std::string here = stack.back();
        stack.pop_back();
        for (TitleLinks::const_iterator p = pairs.lower_bound(std::make_pair(here, std::string()));
             p != pairs.end() && p->first == here; ++p)
            if (hit.insert(p->second).second) stack.push_back(p->second);
    }
    return static_cast<int>(hit.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::multiset<std::string> names;
    TitleLinks pairs;
    for (const Album& x : content) {
        pairs.insert(std::make_pair(x.getTitolo(), x.getCollegamentoA()));
        names.insert(x.getTitolo());
    }
    int top = 0;
    std::multiset<std::string>::const_iterator n = names.begin();
    while (n != names.end()) {
        top = std::max(top, followAll(pairs, *n));
        // The end of the equal range is the next distinct title.
        n = names.equal_range(*n).second;
    }
    return top;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    // sorted vector as the visited set, breadth first over a deque
    std::vector<std::string> visited;
    std::deque<std::string> wave(1, content.front().getTitolo());
    while (!wave.empty()) {
        std::string t = wave.front();
        wave.pop_front();
        for (const Album& al : content) {
            if (al.getTitolo() != t) continue;
            std::string l = al.getCollegamentoA();
            // One search serves both purposes: it shows whether l is already there and, if not,
            // where to insert it so that visited stays sorted for the next lower_bound.
            std::vector<std::string>::iterator slot = std::lower_bound(visited.begin(), visited.end(), l);
            if (slot != visited.end() && *slot == l) continue;
            visited.insert(slot, l);
            wave.push_back(l);
        }
    }
    return static_cast<int>(visited.size());
}
