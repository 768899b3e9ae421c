/*
 * Works out price and link figures for the album list, returning -1 when it is empty. The author
 * query counts names in a multiset and then sums the winner's prices in another pass. The two link
 * queries build a reachability table over numbered strings and count the true cells of a row, so
 * labels and table must come from the same reachTable call.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <utility>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::multiset<std::string> names;
    for (const Album& al : content) names.insert(al.getAutore());
    std::string lead = content.front().getAutore();
    size_t leadCount = names.count(lead);
    for (const Album& al : content) {
        size_t c = names.count(al.getAutore());
        // The strict comparison keeps the earlier author on a tie: for X, Y, Y, X both have two
        // and X stays in the lead.
        if (c > leadCount) {
            leadCount = c;
            lead = al.getAutore();
        }
    }
    int sum = 0;
    for (const Album& al : content)
        if (al.getAutore() == lead) sum += al.getPrezzo();
    return sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<std::pair<int, int>> keys;  // (price, kind)
    for (const Album& al : content) keys.emplace_back(al.getPrezzo(), static_cast<int>(al.getTipo()));
    // Pairs compare by price first, then by kind, so the prices come out ascending.
    std::sort(keys.begin(), keys.end());
    return keys[keys.size() / 2].first;
}

// each distinct string gets the number of its first appearance
static int slotFor(std::deque<std::string>& labels, const std::string& label) {
    for (size_t k = 0; k < labels.size(); k++)
        if (labels[k] == label) return k;
    labels.push_back(label);
    return labels.size() - 1;
}

// reach[a][b] ends up true when b is at the end of a chain of links from a
static std::deque<std::deque<bool>> reachTable(std::list<Album>& albums, std::deque<std::string>& labels) {
    std::deque<std::pair<int, int>> arcs;
    for (auto al : albums) {
        // src gets its slot in a statement of its own, since the order in which call arguments are
        // evaluated is not fixed. That keeps the first album's title in slot 0 for metodo4.
        int src = slotFor(labels, al.getTitolo());
        arcs.push_back(std::make_pair(src, slotFor(labels, al.getCollegamentoA())));
    }
    int size = labels.size();
    std::deque<std::deque<bool>> reach(size, std::deque<bool>(size, false));
    for (auto arc : arcs) reach[arc.first][arc.second] = true;
    for (int via = 0; via < size; via++)
        for (int a = 0; a < size; a++) {
            // Without a chain from a to via, row via has nothing to add to row a.
            if (!reach[a][via]) continue;
            for (int b = 0; b < size; b++)
                if (reach[via][b]) reach[a][b] = true;
        }
    return reach;
}

static int trues(const std::deque<bool>& line) {
    int t = 0;
    for (bool cell : line)
        if (cell) t++;
    return t;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::deque<std::string> labels;
    std::deque<std::deque<bool>> reach = reachTable(content, labels);
    return trues(reach[0]);
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::deque<std::string> labels;
    std::deque<std::deque<bool>> reach = reachTable(content, labels);
    int top = -1;
    for (auto al : content) {
        // A title counts itself only when links lead back to it: A to B and B to A gives two for
        // each.
        int t = trues(reach[slotFor(labels, al.getTitolo())]);
        if (t > top) top = t;
    }
    return top;
}
