/*
 * Computes the four archive figures, or -1 for an empty list. Albums are grouped per author
 * through pointers into the list, and the middle price is located by counting prices in buckets.
 * The maximum reach recurses over a map from title to links, once per distinct title. The reach of
 * the first title uses an explicit stack of positions in two parallel vectors.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <string>
#include <unordered_set>
#include <vector>

// Query 1: albums gathered per author as pointers, authors kept in arrival order.
int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    std::map<std::string, std::vector<const Album*>> shelf;
    std::vector<std::string> arrival;
    for (const Album& a : content) {
        std::vector<const Album*>& mine = shelf[a.getAutore()];
        // An empty group means this author is new, so the check has to come before the push.
        if (mine.empty())
            arrival.push_back(a.getAutore());
        // The pointer refers to the list's own element and stays valid because the list is not
        // changed here.
        mine.push_back(&a);
    }
    // Pointers to map values survive later lookups, and the names in arrival are all keys already,
    // so shelf[who] adds nothing.
    const std::vector<const Album*>* top = &shelf[arrival[0]];
    for (const std::string& who : arrival)
        if (shelf[who].size() > top->size())
            top = &shelf[who];
    int euros = 0;
    for (const Album* a : *top)
        euros += a->getPrezzo();
    return euros;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    std::vector<int> costs;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        costs.push_back(it->getPrezzo());
    int lo = costs[0];
    int hi = costs[0];
    for (std::size_t k = 1; k < costs.size(); k++) {
        if (costs[k] > hi)
            hi = costs[k];
        else if (costs[k] < lo)
            lo = costs[k];
    }
    std::vector<int> bucket(hi - lo + 1, 0);
    for (std::size_t k = 0; k < costs.size(); k++)
        bucket[costs[k] - lo] += 1;
    int left = costs.size() / 2;
    int v = 0;
    // Needs no bound on v, since the buckets add up to the number of prices and left starts below
    // that. With 4, 6, 6, left is 1: bucket 0 brings it to 0, empty bucket 1 is passed, and bucket
    // 2 stops at 2 + 4 = 6.
    while (left >= bucket[v]) {
        left -= bucket[v];
        v++;
    }
    return v + lo;
}

// Query 3: recursive walk over a title -> links map.
static void follow(const std::map<std::string, std::vector<std::string>>& out,
                   const std::string& from, std::unordered_set<std::string>& seen) {
    // A link may name a title that no album has; it is counted by the caller but leads no further.
    auto row = out.find(from);
    if (row == out.end())
        return;
    for (const std::string& to : row->second)
        if (seen.insert(to).second)
            follow(out, to, seen);
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    std::map<std::string, std::vector<std::string>> out;
    for (const Album& a : content)
        out[a.getTitolo()].push_back(a.getCollegamentoA());
    int best = -1;
    for (const auto& row : out) {
        std::unordered_set<std::string> seen;
        follow(out, row.first, seen);
        if ((int)seen.size() > best)
            best = (int)seen.size();
    }
    return best;
}

// Query 4
static std::vector<int> positionsTitled(const std::vector<std::string>& heads, const std::string& name) {
    std::vector<int> at;
    for (int k = 0; k < (int)heads.size(); k++)
        if (heads[k] == name)
            at.push_back(k);
    return at;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    std::vector<std::string> heads, tails;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        heads.push_back(it->getTitolo());
        tails.push_back(it->getCollegamentoA());
    }
    std::vector<std::string> taken;
    std::vector<int> todo = positionsTitled(heads, heads[0]);
    while (!todo.empty()) {
        int k = todo.back();
        todo.pop_back();
        bool known = false;
        // The scan stops at the first match, as known then ends the loop.
        for (int j = 0; j < (int)taken.size() && !known; j++)
            known = taken[j] == tails[k];
        if (known)
            continue;
        // taken holds distinct links, so its size is the answer; albums whose link is already
        // there are skipped above.
        taken.push_back(tails[k]);
        std::vector<int> more = positionsTitled(heads, tails[k]);
        todo.insert(todo.end(), more.begin(), more.end());
    }
    return taken.size();
}
