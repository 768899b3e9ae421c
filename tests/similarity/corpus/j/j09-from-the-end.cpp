#include "ArchivioMusicale.h"

#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    std::map<std::string, int> howMany;
    std::map<std::string, int> total;
    for (auto r = content.rbegin(); r != content.rend(); ++r) {
        howMany[r->getAutore()]++;
        total[r->getAutore()] += r->getPrezzo();
    }
    // Walking back, >= lets an earlier album take over a tie, so the author
    // seen first in the list is the one left at the end.
    std::string winner;
    int most = 0;
    for (auto r = content.rbegin(); r != content.rend(); ++r) {
        if (howMany[r->getAutore()] >= most) {
            most = howMany[r->getAutore()];
            winner = r->getAutore();
        }
    }
    return total[winner];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    std::multiset<int, std::greater<int>> down;
    for (auto r = content.rbegin(); r != content.rend(); ++r) {
        down.insert(r->getPrezzo());
    }
    // Position n/2 from the low end is position n-1-n/2 from the high end.
    std::size_t left = down.size() - 1 - down.size() / 2;
    auto it = down.begin();
    while (left > 0) {
        ++it;
        --left;
    }
    return *it;
}

static int reachedFrom(const std::list<Album>& albums, const std::string& origin) {
    std::set<std::string> got;
    std::vector<std::string> stack(1, origin);
    while (!stack.empty()) {
        std::string top = stack.back();
        stack.pop_back();
        for (auto r = albums.crbegin(); r != albums.crend(); ++r) {
            if (r->getTitolo() != top) {
                continue;
            }
            std::string to = r->getCollegamentoA();
            if (got.insert(to).second) {
                stack.push_back(to);
            }
        }
    }
    return static_cast<int>(got.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    int top = -1;
    for (auto r = content.crbegin(); r != content.crend(); ++r) {
        int n = reachedFrom(content, r->getTitolo());
        if (n > top) {
            top = n;
        }
    }
    return top;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    // the first album is the last one walking backwards
    return reachedFrom(content, std::prev(content.rend())->getTitolo());
}
