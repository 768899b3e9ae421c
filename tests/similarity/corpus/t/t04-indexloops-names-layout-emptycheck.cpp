/*
 * Answers four integer queries over the albums in `content`: the price total of the author with
 * the most albums, the middle price, the widest reach through title links, and the reach from the
 * first album. The list is first copied into a vector so the helpers can index it, and an empty
 * list gives -1. The last two queries share hops, which rescans the whole vector for each title it
 * takes off its stack.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<Album> as_vec(const std::list<Album>& xs) { return {xs.begin(), xs.end()}; }

std::optional<std::string> head_title(const std::vector<Album>& xs)
{
    if (!xs.empty()) { return xs[0].getTitolo(); }
    return std::nullopt;
}

int n_by(const std::vector<Album>& xs, const std::string& who)
{
    int k = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (xs[i].getAutore() == who) { ++k; }
    }
    return k;
}

// Strict > keeps the earlier author on a tie: with authors A, B, B, A both count 2 and A stays.
std::optional<std::string> busiest(const std::vector<Album>& xs)
{
    std::optional<std::string> out;
    int out_n = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const int k = n_by(xs, xs[i].getAutore());
        if (k > out_n) {
            out_n = k;
            out = xs[i].getAutore();
        }
    }
    return out;
}

int total_of(const std::vector<Album>& xs, const std::string& who)
{
    int acc = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (xs[i].getAutore() == who) { acc += xs[i].getPrezzo(); }
    }
    return acc;
}

// How many titles one or more hops away from `src`.
int hops(const std::vector<Album>& xs, const std::string& src)
{
    // `src` is not inserted up front, so it counts only if a link leads back to it: X->Y and Y->X
    // give 2 from X, X->Y alone gives 1.
    std::set<std::string> got;
    std::vector<std::string> stack{src};
    while (!stack.empty()) {
        const std::string at = stack.back();
        stack.pop_back();
        for (std::size_t i = 0; i < xs.size(); ++i) {
            if (xs[i].getTitolo() != at) { continue; }
            auto [_, fresh] = got.insert(xs[i].getCollegamentoA());
            if (fresh) { stack.push_back(xs[i].getCollegamentoA()); }
        }
    }
    return static_cast<int>(got.size());
}

} // namespace

int ArchivioMusicale::metodo1()
{
    const auto xs = as_vec(content);
    if (const auto who = busiest(xs)) { return total_of(xs, *who); }
    return -1;
}

int ArchivioMusicale::metodo2()
{
    if (!content.empty()) {
        const auto xs = as_vec(content);
        std::vector<int> ps(xs.size());
        for (std::size_t i = 0; i < xs.size(); ++i) { ps[i] = xs[i].getPrezzo(); }
        std::sort(ps.begin(), ps.end());
        // An even count takes the upper middle: 10, 20, 30, 40 reads index 2, so 30.
        return ps.at(ps.size() / 2);
    }
    return -1;
}

int ArchivioMusicale::metodo3()
{
    const auto xs = as_vec(content);
    std::optional<int> top;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const int h = hops(xs, xs[i].getTitolo());
        if (!top || h > *top) { top = h; }
    }
    return top.value_or(-1);
}

int ArchivioMusicale::metodo4()
{
    const auto xs = as_vec(content);
    if (const auto src = head_title(xs)) { return hops(xs, *src); }
    return -1;
}
