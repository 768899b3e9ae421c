/*
 * Answers the album queries on a vector copy of the list, mostly through recursive helpers that
 * take an index and carry the partial result as an argument. Prices are collected and merge sorted
 * for the median, and the leading author is found before that author's prices are summed. The link
 * queries use an explicit stack, with a recursive scan finding the new titles at each step.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Records = std::vector<Album>;
using Names = std::vector<std::string>;

std::vector<int> pricesOf(const Records& rs, std::size_t k, std::vector<int> out) {
    if (k == rs.size()) return out;
    out.push_back(rs[k].getPrezzo());
    return pricesOf(rs, k + 1, std::move(out));
}

std::vector<int> combine(const std::vector<int>& left, const std::vector<int>& right) {
    std::vector<int> res;
    std::size_t p = 0, q = 0;
    while (p < left.size() || q < right.size()) {
        // Testing q == right.size() first keeps right[q] from being read past its end; the loop
        // condition then guarantees that left still has an element.
        if (q == right.size() || (p < left.size() && left[p] <= right[q])) res.push_back(left[p++]);
        else res.push_back(right[q++]);
    }
    return res;
}

std::vector<int> sortAll(const std::vector<int>& v) {
    // Zero or one element is already sorted, and this stops the recursion; three elements split
    // into one and two.
    if (v.size() < 2) return v;
    const auto half = v.begin() + static_cast<long>(v.size() / 2);
    return combine(sortAll(std::vector<int>(v.begin(), half)),
                   sortAll(std::vector<int>(half, v.end())));
}

int albumsOf(const Records& rs, const std::string& name, std::size_t k, int n) {
    if (k == rs.size()) return n;
    // A match adds 1 to n on the way down, so the last call returns the finished count.
    return albumsOf(rs, name, k + 1, n + (rs[k].getAutore() == name ? 1 : 0));
}

int moneyOf(const Records& rs, const std::string& name, std::size_t k, int n) {
    if (k == rs.size()) return n;
    return moneyOf(rs, name, k + 1, n + (rs[k].getAutore() == name ? rs[k].getPrezzo() : 0));
}

// strict > so the first author keeps a tie
std::string topAuthor(const Records& rs, std::size_t k, std::string top, int topCount) {
    if (k == rs.size()) return top;
    const int n = albumsOf(rs, rs[k].getAutore(), 0, 0);
    if (n > topCount) return topAuthor(rs, k + 1, rs[k].getAutore(), n);
    return topAuthor(rs, k + 1, top, topCount);
}

bool contains(const Names& ns, const std::string& s, std::size_t k) {
    return k < ns.size() && (ns[k] == s || contains(ns, s, k + 1));
}

// new titles leaving `from`, skipping those already known
Names newOnes(const Records& rs, const std::string& from, const Names& known, std::size_t k,
              Names out) {
    if (k == rs.size()) return out;
    const std::string to = rs[k].getCollegamentoA();
    // known does not change during this scan, so out is checked too; otherwise two albums with the
    // same title and link would add the link twice.
    if (rs[k].getTitolo() == from && !contains(known, to, 0) && !contains(out, to, 0))
        out.push_back(to);
    return newOnes(rs, from, known, k + 1, std::move(out));
}

// the walk as a loop over a stack of titles still to open
int reachCount(const Records& rs, const std::string& origin) {
    Names stack{origin};
    Names known;
    while (!stack.empty()) {
        // This has to be a copy, because pop_back destroys the element it came from.
        const std::string top = stack.back();
        stack.pop_back();
        const Names found = newOnes(rs, top, known, 0, {});
        stack.insert(stack.end(), found.begin(), found.end());
        known.insert(known.end(), found.begin(), found.end());
    }
    return static_cast<int>(known.size());
}

int widest(const Records& rs, std::size_t k, int best) {
    if (k == rs.size()) return best;
    const int n = reachCount(rs, rs[k].getTitolo());
    return widest(rs, k + 1, n > best ? n : best);
}

}  // namespace

int ArchivioMusicale::metodo2() {
    const Records rs(content.begin(), content.end());
    if (rs.empty()) return -1;
    const std::vector<int> ordered = sortAll(pricesOf(rs, 0, {}));
    // Prices 4, 7, 9, 15 give index 2, so 9, the upper middle one.
    return ordered[ordered.size() / 2];
}

int ArchivioMusicale::metodo1() {
    const Records rs(content.begin(), content.end());
    if (rs.empty()) return -1;
    // The starting count of -1 is below any real count, so the first album's author replaces the
    // placeholder name at once.
    return moneyOf(rs, topAuthor(rs, 0, "", -1), 0, 0);
}

int ArchivioMusicale::metodo4() {
    const Records rs(content.begin(), content.end());
    if (rs.empty()) return -1;
    return reachCount(rs, rs.front().getTitolo());
}

int ArchivioMusicale::metodo3() {
    const Records rs(content.begin(), content.end());
    if (rs.empty()) return -1;
    // A title counts at least 0 reached titles, so -1 is replaced at the first step.
    return widest(rs, 0, -1);
}
