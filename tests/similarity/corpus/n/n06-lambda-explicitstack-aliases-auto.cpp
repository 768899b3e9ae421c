/*
 * Answers the album queries with iterator templates parameterised by lambdas that read one field
 * each. Author frequency and price sums are taken in two separate passes, and the middle price is
 * found by partially sorting a copy. Reachability uses an explicit stack rather than recursion, so
 * long link chains consume heap memory instead of call stack. reachCount supplies the set that
 * explore fills and returns its size; metodo3 repeats this for every title, metodo4 for the first
 * one only. An empty list yields -1 before any template runs.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

using Text = std::string;
using TextSet = std::set<Text>;
using Albums = std::list<Album>;

static const auto authorOf = [](const Album& a) -> Text { return a.getAutore(); };
static const auto priceOf = [](const Album& a) -> int { return a.getPrezzo(); };
static const auto titleOf = [](const Album& a) -> Text { return a.getTitolo(); };
static const auto linkOf = [](const Album& a) -> Text { return a.getCollegamentoA(); };

// First element whose key occurs most often in [first, last).
template <typename It, typename Key>
It mostFrequent(It first, It last, Key key) {
    It best = first;
    long bestCount = 0;
    for (It it = first; it != last; ++it) {
        // Stored as Text, so the key passed in has to yield something convertible to a string.
        const Text k = key(*it);
        long count = 0;
        for (It other = first; other != last; ++other)
            if (key(*other) == k)
                ++count;
        // Only a strictly higher count moves `best`, so the earliest element wins among equals.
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
    const std::vector<int>::iterator mid = values.begin() + values.size() / 2;
    // Everything after mid is left in unspecified order. For 7, 2, 9, 4, 5 mid is index 2, the
    // prefix becomes 2, 4, 5 and 5 is returned. At least one value is required, since mid + 1 must
    // not pass the end.
    std::partial_sort(values.begin(), mid + 1, values.end(), less);
    return *mid;
}

// Every node reached from `from` through one or more links, kept in `seen`;
// `pending` holds the nodes whose links are still to be followed.
template <typename It, typename Node, typename Next>
void explore(It first, It last, Node node, Next next, const Text& from, TextSet& seen) {
    // `from` is pending but not in `seen`, so it enters the result only when reached through a
    // link.
    std::vector<Text> pending{from};
    while (!pending.empty()) {
        // A copy is needed: pop_back destroys the element, and later push_backs may move the
        // storage.
        const Text at = pending.back();
        pending.pop_back();
        for (It it = first; it != last; ++it)
            if (node(*it) == at && seen.insert(next(*it)).second)
                pending.push_back(next(*it));
    }
}

template <typename It>
int reachCount(It first, It last, const Text& from) {
    TextSet seen;
    explore(first, last, titleOf, linkOf, from, seen);
    return static_cast<int>(seen.size());
}

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    // Valid to dereference below because the list is non-empty and is not modified in between.
    const Albums::iterator leader = mostFrequent(content.begin(), content.end(), authorOf);
    return sumWhere(content.begin(), content.end(), authorOf, priceOf, leader->getAutore());
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    return middle(content.begin(), content.end(), priceOf);
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    int best = -1;
    // Each title starts over with its own set, so no result is reused between titles.
    for (Albums::iterator it = content.begin(); it != content.end(); ++it)
        best = std::max(best, reachCount(content.begin(), content.end(), it->getTitolo()));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return reachCount(content.begin(), content.end(), content.front().getTitolo());
}
