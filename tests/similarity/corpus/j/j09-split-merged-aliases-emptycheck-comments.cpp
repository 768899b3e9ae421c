/*
 * Computes author, price and link figures for the album list, walking it from back to front. The
 * author query fills two maps with countAuthors, then lets leadingAuthor choose the name whose
 * money is returned. The two link queries share linkQuery and differ only in the flag that
 * restricts the starting album. An empty list is answered with -1 before any helper runs.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

using Counts = std::map<std::string, int>;
using Reach = std::set<std::string>;

// Counts and money per author, filled walking from the back.
static void countAuthors(std::list<Album>& content, Counts& howMany, Counts& total) {
    for (auto r = content.rbegin(); r != content.rend(); ++r) {
        howMany[r->getAutore()]++;
        total[r->getAutore()] += r->getPrezzo();
    }
}

// The last to match going backwards is the first in the list.
static std::string leadingAuthor(std::list<Album>& content, Counts& howMany) {
    std::string winner;
    int most = 0;
    for (auto r = content.rbegin(); r != content.rend(); ++r) {
        // The comparison must stay >=: for authors A, B, B, A both counts are 2, B is taken first
        // from the back half, and the front A then replaces it.
        if (howMany[r->getAutore()] >= most) {
            most = howMany[r->getAutore()];
            winner = r->getAutore();
        }
    }
    return winner;
}

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        Counts howMany, total;
        countAuthors(content, howMany, total);
        return total[leadingAuthor(content, howMany)];
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        std::multiset<int, std::greater<int>> down;
        for (auto r = content.rbegin(); r != content.rend(); ++r) {
            down.insert(r->getPrezzo());
        }
        // For five prices left is 5 - 1 - 2 = 2, the exact middle; for four it is 1, which picks
        // the higher of the two middle prices.
        std::size_t left = down.size() - 1 - down.size() / 2;
        auto it = down.begin();
        while (left > 0) {
            ++it;
            --left;
        }
        return *it;
    }
    return -1;
}

// Both link queries: the largest set over every start, or only the first album's.
static int linkQuery(const std::list<Album>& albums, bool onlyFirst) {
    int top = -1;
    for (auto start = albums.crbegin(); start != albums.crend(); ++start) {
        // Only the front album has crend() right after it in reverse order, so with onlyFirst set
        // each other start is skipped.
        if (onlyFirst && std::next(start) != albums.crend()) {
            continue;
        }
        // The set is fresh for each start, and the starting title is not put in it; it counts only
        // if some link leads back to it.
        Reach got;
        std::vector<std::string> stack(1, start->getTitolo());
        while (!stack.empty()) {
            std::string head = stack.back();
            stack.pop_back();
            for (auto r = albums.crbegin(); r != albums.crend(); ++r) {
                if (r->getTitolo() != head) {
                    continue;
                }
                std::string to = r->getCollegamentoA();
                // A title enters the stack once at most, when it is new to got, so cycles and
                // repeated links cannot keep the loop running.
                if (got.insert(to).second) {
                    stack.push_back(to);
                }
            }
        }
        if (static_cast<int>(got.size()) > top) {
            top = static_cast<int>(got.size());
        }
    }
    return top;
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        return linkQuery(content, false);
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) {
        return linkQuery(content, true);
    }
    return -1;
}
