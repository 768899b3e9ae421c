/*
 * Computes four figures from the albums in content, each -1 for an empty list: the total price of
 * the author with the most albums, the upper middle price, the largest number of titles reachable
 * by links from an album, and that number for the first album. The link queries first replace
 * titles by consecutive numbers, so that the search can mark visited titles as bits in 64-bit
 * words.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

// Numbers every distinct title (album titles and link targets) and stores the links between numbers.
struct TitleGraph {
    std::vector<std::vector<int>> adj;
    std::vector<int> albumNode; // node of album i's title
    std::map<std::string, int> id;

    // Returns the number of t, giving a new title the next index of adj; id and adj grow together,
    // so each number is a valid index.
    int node(const std::string& t) {
        auto it = id.find(t);
        if (it != id.end())
            return it->second;
        int n = static_cast<int>(adj.size());
        id.emplace(t, n);
        adj.emplace_back();
        return n;
    }

    explicit TitleGraph(const std::list<Album>& albums) {
        for (const Album& a : albums) {
            int from = node(a.getTitolo());
            int to = node(a.getCollegamentoA());
            // Both titles are numbered before adj is indexed, because node may reallocate adj.
            adj[from].push_back(to);
            albumNode.push_back(from);
        }
    }
};

bool test(const std::vector<uint64_t>& bits, int i) { return (bits[i >> 6] >> (i & 63)) & 1u; }
// The word is i / 64 and the bit i % 64, so 70 is bit 6 of word 1. The one must be 64 bits wide
// for shifts past 31.
void set(std::vector<uint64_t>& bits, int i) { bits[i >> 6] |= uint64_t(1) << (i & 63); }

int reach(const TitleGraph& g, int start) {
    // Rounds up to whole words: 64 titles need one word, 65 need two.
    std::vector<uint64_t> seen((g.adj.size() + 63) / 64, 0);
    std::vector<int> stack{start};
    int count = 0;
    while (!stack.empty()) {
        int u = stack.back();
        stack.pop_back();
        for (int v : g.adj[u]) {
            if (!test(seen, v)) {
                set(seen, v);
                ++count;
                stack.push_back(v);
            }
        }
    }
    return count;
}

} // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    std::map<std::string, int> authorId;
    std::vector<int> author, price;
    for (const Album& a : content) {
        author.push_back(authorId.emplace(a.getAutore(), static_cast<int>(authorId.size())).first->second);
        price.push_back(a.getPrezzo());
    }
    std::vector<int> count(authorId.size(), 0);
    for (int x : author)
        ++count[x];
    int leader = author[0];
    // The strict comparison keeps the author met first when counts are equal.
    for (std::size_t i = 0; i < author.size(); ++i)
        if (count[author[i]] > count[leader])
            leader = author[i];
    int total = 0;
    for (std::size_t i = 0; i < author.size(); ++i)
        if (author[i] == leader)
            total += price[i];
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    std::vector<int> price;
    for (const Album& a : content)
        price.push_back(a.getPrezzo());
    auto mid = price.begin() + price.size() / 2;
    // Only the middle position has to be right, so a full sort is not needed; four prices give
    // index 2, the third smallest.
    std::nth_element(price.begin(), mid, price.end());
    return *mid;
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    TitleGraph g(content);
    int best = -1;
    for (int u : g.albumNode)
        best = std::max(best, reach(g, u));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    TitleGraph g(content);
    return reach(g, g.albumNode[0]);
}
