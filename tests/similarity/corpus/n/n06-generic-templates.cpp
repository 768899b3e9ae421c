/*
 * Builds the four album queries from templates over iterator ranges, with small function objects
 * choosing which field is read. metodo1 finds the leading author and then sums that author's
 * prices; metodo2 partially sorts a copy of the prices; metodo3 and metodo4 count the nodes that a
 * recursive link search collects. The public methods return -1 for an empty list before calling
 * any helper, and mostFrequent and middle depend on that because their results are dereferenced.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

// Projections used by the generic helpers below.
struct AuthorOf {
    std::string operator()(const Album& a) const { return a.getAutore(); }
};
struct PriceOf {
    int operator()(const Album& a) const { return a.getPrezzo(); }
};
struct TitleOf {
    std::string operator()(const Album& a) const { return a.getTitolo(); }
};
struct LinkOf {
    std::string operator()(const Album& a) const { return a.getCollegamentoA(); }
};

// First element whose key occurs most often in [first, last).
template <typename It, typename Key>
It mostFrequent(It first, It last, Key key) {
    // An empty range would return `last`, which the caller must not dereference.
    It best = first;
    long bestCount = 0;
    for (It it = first; it != last; ++it) {
        const auto k = key(*it);
        long count = 0;
        for (It other = first; other != last; ++other)
            if (key(*other) == k)
                ++count;
        // Strictly greater keeps the first of equally frequent keys. Keys are recounted for each
        // element, so the work grows with the square of the range length.
        if (count > bestCount) {
            bestCount = count;
            best = it;
        }
    }
    return best;
}

// Sum of value(x) over the x whose key equals `wanted`.
template <typename It, typename Key, typename Value, typename K>
int sumWhere(It first, It last, Key key, Value value, const K& wanted) {
    int sum = 0;
    for (; first != last; ++first)
        if (key(*first) == wanted)
            sum += value(*first);
    return sum;
}

// Value at 0-based position n/2 of the values ordered by `less`.
template <typename It, typename Value, typename Less = std::less<int>>
int middle(It first, It last, Value value, Less less = Less()) {
    std::vector<int> values;
    for (; first != last; ++first)
        values.push_back(value(*first));
    // Sorting up to mid + 1 puts just the first n/2 + 1 values in order, enough to fix *mid. For
    // 40, 10, 30, 20 that is 10, 20, 30 and the result is 30. An empty range would push mid + 1
    // past the end.
    const auto mid = values.begin() + values.size() / 2;
    std::partial_sort(values.begin(), mid + 1, values.end(), less);
    return *mid;
}

// Adds to `seen` every node reached from `from` through one or more links.
template <typename It, typename Node, typename Next>
void explore(It first, It last, Node node, Next next, const std::string& from,
             std::set<std::string>& seen) {
    // The node test must come before the insert, or targets of unrelated albums would enter
    // `seen`. insert reports true only for a new name, so A->B, B->A stops after adding B and A.
    for (It it = first; it != last; ++it)
        if (node(*it) == from && seen.insert(next(*it)).second)
            explore(first, last, node, next, next(*it), seen);
}

// The start is not put in `seen` beforehand, so it is counted only if some link leads back to it.
template <typename It>
int reachCount(It first, It last, const std::string& from) {
    std::set<std::string> seen;
    explore(first, last, TitleOf(), LinkOf(), from, seen);
    return static_cast<int>(seen.size());
}

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    const auto leader = mostFrequent(content.begin(), content.end(), AuthorOf());
    // leader points into content, so the author is read from the album that won.
    return sumWhere(content.begin(), content.end(), AuthorOf(), PriceOf(), leader->getAutore());
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    return middle(content.begin(), content.end(), PriceOf());
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    int best = -1;
    // A title shared by several albums is searched again with the same result, which costs time
    // but leaves the maximum unchanged.
    for (auto it = content.begin(); it != content.end(); ++it)
        best = std::max(best, reachCount(content.begin(), content.end(), it->getTitolo()));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return reachCount(content.begin(), content.end(), content.front().getTitolo());
}
