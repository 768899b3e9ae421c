/*
 * Answers the four queries with recursive helpers held in structs local to the method using them.
 * The structs keep references, so the album vector or merge function must be alive while they run.
 * Both Walk types gather linked titles into a set that is passed by value and returned, Fold picks
 * an author and adds up prices, and Sorter orders prices for the median. Empty content returns -1
 * before a helper is used.
 */
#include "ArchivioMusicale.h"

#include <set>
#include <string>
#include <vector>

using Albums = std::vector<Album>;
using Titles = std::set<std::string>;

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    struct Walk {
        const Albums& xs;
        Titles closure(const std::string& from, Titles acc) const {
            for (const Album& a : xs) {
                if (a.getTitolo() != from || acc.count(a.getCollegamentoA())) continue;
                acc.insert(a.getCollegamentoA());
                // The callee works on its own copy of acc, so its result is assigned back;
                // otherwise later rows and the final count would miss the titles it found.
                acc = closure(a.getCollegamentoA(), acc);
            }
            return acc;
        }
    };
    const Albums xs(content.begin(), content.end());
    return static_cast<int>(Walk{xs}.closure(content.front().getTitolo(), Titles()).size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    struct Walk {
        const Albums& xs;
        Titles closure(const std::string& from, Titles acc) const {
            for (const Album& a : xs) {
                if (a.getTitolo() != from || acc.count(a.getCollegamentoA())) continue;
                // Inserting before the recursion is what ends cycles: from A, with A to B and B to
                // A, it adds B, then A, then finds B present and stops at 2 titles.
                acc.insert(a.getCollegamentoA());
                acc = closure(a.getCollegamentoA(), acc);
            }
            return acc;
        }
        int bestFrom(std::size_t i) const {
            if (i == xs.size()) return 0;
            const int rest = bestFrom(i + 1);
            const int here = static_cast<int>(closure(xs[i].getTitolo(), Titles()).size());
            return here > rest ? here : rest;
        }
    };
    const Albums xs(content.begin(), content.end());
    return Walk{xs}.bestFrom(0);
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    const Albums xs(content.begin(), content.end());
    struct Fold {
        const Albums& xs;
        int countBy(const std::string& author, std::size_t i) const {
            if (i == xs.size()) return 0;
            return (xs[i].getAutore() == author ? 1 : 0) + countBy(author, i + 1);
        }
        int sumBy(const std::string& author, std::size_t i) const {
            if (i == xs.size()) return 0;
            return (xs[i].getAutore() == author ? xs[i].getPrezzo() : 0) + sumBy(author, i + 1);
        }
        std::size_t leader(std::size_t i, std::size_t best) const {
            if (i == xs.size()) return best;
            // Both counts run over the whole vector from 0, whatever i is; a tie keeps best, the
            // earlier row.
            const bool better = countBy(xs[i].getAutore(), 0) > countBy(xs[best].getAutore(), 0);
            return leader(i + 1, better ? i : best);
        }
    };
    const Fold f{xs};
    return f.sumBy(xs[f.leader(1, 0)].getAutore(), 0);
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> ps;
    for (const Album& a : content) ps.push_back(a.getPrezzo());
    // merge sort on prices
    auto merge = [](const std::vector<int>& a, const std::vector<int>& b) {
        std::vector<int> out;
        std::size_t i = 0, j = 0;
        while (i < a.size() || j < b.size()) {
            if (j == b.size() || (i < a.size() && a[i] <= b[j]))
                out.push_back(a[i++]);
            else
                out.push_back(b[j++]);
        }
        return out;
    };
    struct Sorter {
        // A local struct cannot use the enclosing method's automatic variables, so the lambda is
        // handed in by reference.
        decltype(merge)& join;
        std::vector<int> msort(const std::vector<int>& xs) const {
            if (xs.size() < 2) return xs;
            const auto mid = xs.begin() + static_cast<long>(xs.size() / 2);
            return join(msort(std::vector<int>(xs.begin(), mid)), msort(std::vector<int>(mid, xs.end())));
        }
    };
    const std::vector<int> sorted = Sorter{merge}.msort(ps);
    // Index size / 2 is the upper middle for an even count: 2, 4, 6, 8 gives 6.
    return sorted[sorted.size() / 2];
}
