/*
 * Copies the albums into a vector and answers the queries largely by recursion on an index k,
 * which ends when k reaches the size. The author query finds the leading row with topIndex and
 * then sums that author's prices; the price query merge sorts and takes the middle. The link
 * queries collect reached titles in a set using an explicit stack. The public methods return -1
 * for empty content first, since they index into the copies.
 */
#include "ArchivioMusicale.h"

#include <set>
#include <string>
#include <vector>

namespace {

std::vector<Album> asVector(const std::list<Album>& l) { return std::vector<Album>(l.begin(), l.end()); }

int howManyBy(const std::vector<Album>& v, const std::string& who, std::size_t k) {
    if (k == v.size()) return 0;
    return (v[k].getAutore() == who ? 1 : 0) + howManyBy(v, who, k + 1);
}

int totalBy(const std::vector<Album>& v, const std::string& who, std::size_t k) {
    if (k == v.size()) return 0;
    return (v[k].getAutore() == who ? v[k].getPrezzo() : 0) + totalBy(v, who, k + 1);
}

// the winner moves only on a strictly larger count
std::size_t topIndex(const std::vector<Album>& v, std::size_t k, std::size_t top) {
    if (k == v.size()) return top;
    const bool moves = howManyBy(v, v[k].getAutore(), 0) > howManyBy(v, v[top].getAutore(), 0);
    return topIndex(v, k + 1, moves ? k : top);
}

std::vector<int> join(const std::vector<int>& l, const std::vector<int>& r) {
    std::vector<int> res;
    std::size_t i = 0, j = 0;
    while (i < l.size() || j < r.size()) {
        // The bounds tests come before the element reads, so an exhausted side is not indexed; <=
        // takes equal values from the left.
        if (j == r.size() || (i < l.size() && l[i] <= r[j]))
            res.push_back(l[i++]);
        else
            res.push_back(r[j++]);
    }
    return res;
}

std::vector<int> sortedCopy(const std::vector<int>& v) {
    // Stops the splitting: with two or more values both halves are non-empty and smaller than v.
    if (v.size() < 2) return v;
    const auto half = v.begin() + static_cast<long>(v.size() / 2);
    return join(sortedCopy(std::vector<int>(v.begin(), half)), sortedCopy(std::vector<int>(half, v.end())));
}

std::vector<int> priceList(const std::vector<Album>& v) {
    std::vector<int> out;
    for (const Album& x : v) out.push_back(x.getPrezzo());
    return out;
}

// iterative version of the walk: a stack of titles still to expand
std::set<std::string> reachSet(const std::vector<Album>& v, const std::string& seed) {
    std::set<std::string> got;
    std::vector<std::string> pending{seed};
    while (!pending.empty()) {
        // Copied by value, because pop_back destroys the string it came from.
        const std::string here = pending.back();
        pending.pop_back();
        for (const Album& x : v) {
            if (x.getTitolo() != here || got.count(x.getCollegamentoA())) continue;
            // Recorded before it is expanded, so a cycle cannot push the same title again.
            got.insert(x.getCollegamentoA());
            pending.push_back(x.getCollegamentoA());
        }
    }
    return got;
}

int reachCount(const std::vector<Album>& v, const std::string& seed) {
    return static_cast<int>(reachSet(v, seed).size());
}

int bestAt(const std::vector<Album>& v, std::size_t k) {
    if (k == v.size()) return 0;
    const int mine = reachCount(v, v[k].getTitolo());
    const int others = bestAt(v, k + 1);
    return mine > others ? mine : others;
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    const std::vector<Album> v = asVector(content);
    // Row 0 is the first candidate, so the search starts at 1.
    return totalBy(v, v[topIndex(v, 1, 0)].getAutore(), 0);
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    const std::vector<int> s = sortedCopy(priceList(asVector(content)));
    return s[s.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    return bestAt(asVector(content), 0);
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachCount(asVector(content), content.front().getTitolo());
}
