/*
 * Mixes hash maps and sorted vectors to answer four queries on the album list, each giving -1 when
 * it is empty. The author query counts and sums by name, and the price query selects the upper
 * median. The widest reach comes from a recursive walk over string links, while the reach of the
 * first album uses integer nodes and an explicit stack.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::unordered_map<std::string, int> votes;
    std::unordered_map<std::string, int> purse;
    // Hash maps have no useful order, so authors are also kept in order of first appearance for
    // the tie rule.
    std::vector<std::string> arrival;
    for (const Album& disc : content) {
        const std::string who = disc.getAutore();
        if (votes.find(who) == votes.end()) arrival.push_back(who);
        votes[who] += 1;
        purse[who] += disc.getPrezzo();
    }
    std::string elected = arrival.front();
    // The strict comparison leaves the earlier author in place on a tie: counts 2, 3, 3 elect the
    // second.
    for (const std::string& who : arrival)
        if (votes[who] > votes[elected]) elected = who;
    return purse[elected];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> costs;
    costs.reserve(content.size());
    for (const Album& disc : content) costs.push_back(disc.getPrezzo());
    const auto half = costs.begin() + static_cast<long>(costs.size() / 2);
    std::nth_element(costs.begin(), half, costs.end());
    return *half;
}

// recursive DFS over a hash map of outgoing links
static void explore(const std::unordered_map<std::string, std::vector<std::string>>& out, const std::string& from,
                    std::unordered_set<std::string>& visited) {
    // A title that is only a link target has no entry, which ends that branch.
    auto hit = out.find(from);
    if (hit == out.end()) return;
    for (const std::string& to : hit->second) {
        if (visited.count(to)) continue;
        // Inserting before the recursive call is what stops a cycle. The depth can grow with the
        // length of a link chain.
        visited.insert(to);
        explore(out, to, visited);
    }
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::unordered_map<std::string, std::vector<std::string>> out;
    for (const Album& disc : content) out[disc.getTitolo()].push_back(disc.getCollegamentoA());
    int widest = 0;
    for (const auto& node : out) {
        // Each start needs its own set, or titles reached from earlier starts would be missed.
        std::unordered_set<std::string> visited;
        explore(out, node.first, visited);
        widest = std::max(widest, static_cast<int>(visited.size()));
    }
    return widest;
}

namespace {
struct Lookup {
    std::vector<std::string> keys;
    std::vector<std::vector<int>> succ;
    int pos(const std::string& k) const {
        return static_cast<int>(std::lower_bound(keys.begin(), keys.end(), k) - keys.begin());
    }
};
}  // namespace

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Lookup lk;
    for (const Album& disc : content) {
        lk.keys.push_back(disc.getTitolo());
        lk.keys.push_back(disc.getCollegamentoA());
    }
    std::sort(lk.keys.begin(), lk.keys.end());
    lk.keys.erase(std::unique(lk.keys.begin(), lk.keys.end()), lk.keys.end());
    lk.succ.resize(lk.keys.size());
    for (const Album& disc : content) lk.succ[lk.pos(disc.getTitolo())].push_back(lk.pos(disc.getCollegamentoA()));
    std::vector<bool> mark(lk.keys.size(), false);
    // The start goes on the pile unmarked, so a cycle back to it adds one to found.
    std::vector<int> pile(1, lk.pos(content.front().getTitolo()));
    int found = 0;
    while (!pile.empty()) {
        const int node = pile.back();
        pile.pop_back();
        for (int nb : lk.succ[node]) {
            if (mark[nb]) continue;
            mark[nb] = true;
            ++found;
            pile.push_back(nb);
        }
    }
    return found;
}
