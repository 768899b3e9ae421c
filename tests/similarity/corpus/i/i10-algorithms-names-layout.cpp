/*
 * Builds the album figures from small generic helpers over standard algorithms. Predicates and
 * marks are passed in as lambdas: `firstBest` picks an album by its mark, and the caller then
 * recomputes the figure it wants from that album. Links are followed by `reachAll`, which knows
 * nothing of albums and gets each node's successors from the `step` that `reachFrom` supplies.
 * Each public method returns -1 for an empty list before a helper reads an element.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

template <typename Seq, typename Test> int tally(const Seq& seq, Test test)
{
    return static_cast<int>(std::count_if(seq.begin(), seq.end(), test));
}

template <typename Seq, typename Test> int priceOf(const Seq& seq, Test test)
{
    return std::accumulate(seq.begin(), seq.end(), 0,
                           [&test](int acc, const auto& x) { return test(x) ? acc + x.getPrezzo() : acc; });
}

// first element with the highest mark; later equal marks lose
template <typename Seq, typename Mark> auto firstBest(const Seq& seq, Mark mark) -> decltype(seq.begin())
{
    auto winner = seq.begin();
    int top = -1;
    // for_each hands over elements, not positions, so the lambda carries its own iterator `pos`
    // and moves it in step. `winner` and `top` are captured by reference so that they outlive the
    // lambda.
    std::for_each(seq.begin(), seq.end(), [&, pos = seq.begin()](const auto&) mutable {
        const int m = mark(*pos);
        if (m > top) { top = m; winner = pos; }
        ++pos;
    });
    return winner;
}

// all nodes one or more `step`s away from `root`
template <typename Node, typename Step> std::set<Node> reachAll(const Node& root, Step step)
{
    std::set<Node> seen;
    // `root` goes on the stack but not into `seen`, so it is counted only when a link returns to
    // it.
    std::vector<Node> stack{root};
    while (!stack.empty())
    {
        Node n = stack.back();
        stack.pop_back();
        const auto succs = step(n);
        std::for_each(succs.begin(), succs.end(), [&](const Node& s) {
            if (seen.insert(s).second) stack.push_back(s);
        });
    }
    return seen;
}

template <typename Seq> int reachFrom(const Seq& disks, const std::string& root)
{
    auto step = [&disks](const std::string& name) {
        std::vector<std::string> out;
        for (const auto& d : disks)
            if (d.getTitolo() == name) out.push_back(d.getCollegamentoA());
        return out;
    };
    return static_cast<int>(reachAll(root, step).size());
}

}  // namespace

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    // The inner lambda keeps its own copy of the name and so does not depend on how long the
    // argument lives.
    auto ofArtist = [](const std::string& artist) { return [artist](const Album& d) { return d.getAutore() == artist; }; };
    const auto lead = firstBest(content, [&](const Album& d) { return tally(content, ofArtist(d.getAutore())); });
    return priceOf(content, ofArtist(lead->getAutore()));
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::vector<int> costs(content.size());
    std::transform(content.begin(), content.end(), costs.begin(), [](const Album& d) { return d.getPrezzo(); });
    const auto half = costs.begin() + static_cast<long>(costs.size() / 2);
    // Sorts only the smallest n/2 + 1 prices. For 9, 2, 7, 4 the front becomes 2, 4, 7 and index 2
    // gives 7.
    std::partial_sort(costs.begin(), half + 1, costs.end());
    return *half;
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    const auto lead = firstBest(content, [this](const Album& d) { return reachFrom(content, d.getTitolo()); });
    return reachFrom(content, lead->getTitolo());
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    return reachFrom(content, content.front().getTitolo());
}
