/*
 * Computes an author's price total, a median price and the reach of album links, with -1 for an
 * empty list. The reach is found in two ways: metodo3 tries each album as a start with a stack of
 * names in howFar, while metodo4 starts from the first album only, turns names into numbers and
 * spreads over bitsets. Both count distinct link targets, so the start is included only when a
 * link returns to it.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <bitset>
#include <stack>
#include <string>
#include <map>
#include <unordered_map>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::unordered_map<std::string, int> freq;
    for (const Album& a : content) ++freq[a.getAutore()];
    int most = 0;
    for (const auto& f : freq) most = std::max(most, f.second);
    // the earliest album whose author reaches the maximum
    auto first = std::find_if(content.begin(), content.end(),
                              [&](const Album& a) { return freq[a.getAutore()] == most; });
    int total = 0;
    for (const Album& a : content)
        if (a.getAutore() == first->getAutore()) total += a.getPrezzo();
    // The search for first cannot come back empty here: most was taken from freq, and freq was
    // built from these same albums.
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> kept;                  // insertion keeps it sorted
    auto alb = content.begin();
    do {
        const int pr = alb->getPrezzo();
        auto where = kept.begin();
        while (where != kept.end() && *where < pr) ++where;
        kept.insert(where, pr);
        ++alb;
    } while (alb != content.end());
    return kept[kept.size() / 2];           // upper middle for even sizes
}

static int howFar(std::list<Album>& albums, const std::string& s) {
    std::stack<std::string> todo;
    std::map<std::string, bool> have;       // reached already?
    int found = 0;
    todo.push(s);
    do {
        const std::string cur = todo.top();
        todo.pop();
        for (auto b = albums.begin(); b != albums.end(); ++b) {
            // Skips albums with another title and targets already reached; the second test is what
            // stops the walk on cyclic links.
            if (b->getTitolo() != cur || have[b->getCollegamentoA()]) continue;
            have[b->getCollegamentoA()] = true;
            ++found;
            todo.push(b->getCollegamentoA());  // look at it later
        }
    } while (!todo.empty());
    return found;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    int biggest = -1;
    auto alb = content.begin();
    do {
        const int c = howFar(content, alb->getTitolo());
        if (biggest < c) biggest = c;       // remember the largest
        ++alb;
    } while (alb != content.end());
    return biggest;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    // Upper bound on distinct names, titles and targets together. Numbers must stay below it,
    // since bitset test and set throw std::out_of_range for a larger position.
    constexpr std::size_t kBits = 2048;
    std::unordered_map<std::string, std::size_t> number;
    number.emplace(content.front().getTitolo(), 0);
    std::vector<std::size_t> tail, head;
    for (const Album& a : content) {
        // emplace leaves an existing name's number alone and otherwise assigns the current map
        // size, so numbers run 0, 1, 2 without gaps. The first title was entered beforehand and
        // therefore is 0, the bit the frontier starts with.
        tail.push_back(number.emplace(a.getTitolo(), number.size()).first->second);
        head.push_back(number.emplace(a.getCollegamentoA(), number.size()).first->second);
    }
    std::bitset<kBits> in, frontier;
    frontier.set(0);
    while (frontier.any()) {
        std::bitset<kBits> next;
        for (std::size_t k = 0; k < tail.size(); ++k)
            if (frontier.test(tail[k]) && !in.test(head[k])) next.set(head[k]);
        in |= next;
        // The next round expands only newly reached names. For A to B, B to C, C to A the frontier
        // goes 0, 1, 2, 0 and then empties, leaving three bits set.
        frontier = next;
    }
    return static_cast<int>(in.count());
}
