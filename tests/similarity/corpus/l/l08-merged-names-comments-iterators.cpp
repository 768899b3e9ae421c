/*
 * Answers four queries on content through generic helpers that visit the albums, extract one
 * field, and choose the best-scoring element. The totals by author and the middle price rest on
 * these alone; the link queries add a search that counts the distinct titles reachable from an
 * origin. All four return -1 before calling a helper if the list is empty, which bestOf relies on.
 */
#include "ArchivioMusicale.h"

#include <set>
#include <string>
#include <vector>

namespace {

// applies fn to every album of the list
template <class Fn>
void forAll(const std::list<Album>& lst, Fn fn) {
    for (std::list<Album>::const_iterator it = lst.begin(); it != lst.end(); ++it)
        fn(*it);
}

// counts the albums matching test and adds up value over the same albums
template <class Test, class Value>
std::pair<int, int> countAndSum(const std::list<Album>& lst, Test test, Value value) {
    std::pair<int, int> cs(0, 0);
    forAll(lst, [&](const Album& x) {
        if (test(x)) {
            cs.first += 1;
            cs.second += value(x);
        }
    });
    return cs;
}

// earliest element with the top score
template <class T, class Score>
T bestOf(const std::vector<T>& xs, Score score) {
    // xs needs at least one element. The first one sets the score to beat, and its second scoring
    // in the loop changes nothing.
    T top = xs.front();
    int topScore = score(top);
    for (typename std::vector<T>::const_iterator it = xs.begin(); it != xs.end(); ++it) {
        int s = score(*it);
        if (s > topScore) {
            topScore = s;
            top = *it;
        }
    }
    return top;
}

// Calls the given getter on each album and keeps list order, so on a tie bestOf finds the value of
// the earliest album.
template <class K>
std::vector<K> column(const std::list<Album>& lst, K (Album::*field)() const) {
    std::vector<K> col;
    forAll(lst, [&](const Album& x) { col.push_back((x.*field)()); });
    return col;
}

template <class T>
void sortUp(std::vector<T>& xs) {
    // Everything before i is already sorted, and the inner loop stops at the first neighbour that
    // is not larger. Checking j > 0 first keeps xs[j - 1] inside the vector.
    for (std::size_t i = 1; i < xs.size(); ++i)
        for (std::size_t j = i; j > 0 && xs[j] < xs[j - 1]; --j)
            std::swap(xs[j], xs[j - 1]);
}

int linksFrom(const std::list<Album>& lst, const std::string& origin) {
    std::set<std::string> got;
    std::vector<std::string> open{origin};
    while (!open.empty()) {
        // Copied, because pop_back ends the life of the element and open grows again during the
        // scan.
        std::string cur = open.back();
        open.pop_back();
        forAll(lst, [&](const Album& x) {
            // The title test must come first; otherwise links of unrelated albums would enter got.
            // With A to B and B to C, origin A gives 2.
            if (x.getTitolo() == cur && got.insert(x.getCollegamentoA()).second)
                open.push_back(x.getCollegamentoA());
        });
    }
    return static_cast<int>(got.size());
}

} // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    auto of = [](const std::string& name) {
        // name is captured by value, so the returned predicate does not depend on the string
        // passed to of.
        return [name](const Album& x) { return x.getAutore() == name; };
    };
    auto price = [](const Album& x) { return x.getPrezzo(); };
    std::string top = bestOf(column(content, &Album::getAutore), [&](const std::string& name) {
        // The count decides the leader; the sum made in the same pass is ignored here and read
        // from second below.
        return countAndSum(content, of(name), price).first;
    });
    return countAndSum(content, of(top), price).second;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    std::vector<int> col = column(content, &Album::getPrezzo);
    sortUp(col);
    return col[col.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    std::vector<std::string> heads = column(content, &Album::getTitolo);
    auto score = [&](const std::string& t) { return linksFrom(content, t); };
    // bestOf hands back the title alone, so its count is computed again.
    return score(bestOf(heads, score));
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return linksFrom(content, content.front().getTitolo());
}
