/*
 * Expresses four album queries through reusable templates, with -1 as the answer for an empty
 * list. collect pulls one field out of each album, and argmax then picks the author with the most
 * albums or the title that reaches the most others. Prices are sorted to find the middle one. Link
 * counts come from walk, which follows titles from album to album until nothing new turns up.
 */
#include "ArchivioMusicale.h"

#include <set>
#include <string>
#include <vector>

namespace {

template <class F>
void eachAlbum(const std::list<Album>& albums, F f) {
    for (const Album& a : albums)
        f(a);
}

// p may be any callable that takes an album; n is captured by reference, so the additions survive
// the loop.
template <class Pred>
int countWhere(const std::list<Album>& albums, Pred p) {
    int n = 0;
    eachAlbum(albums, [&](const Album& a) { n += p(a) ? 1 : 0; });
    return n;
}

template <class Pred, class Value>
int sumWhere(const std::list<Album>& albums, Pred p, Value v) {
    int s = 0;
    eachAlbum(albums, [&](const Album& a) {
        if (p(a))
            s += v(a);
    });
    return s;
}

// Keeps the first element whose score beats every earlier one.
template <class T, class Score>
T argmax(const std::vector<T>& items, Score score) {
    // Requires a non-empty vector, which the callers ensure by returning early on empty content.
    T best = items.front();
    int bestScore = score(best);
    for (const T& item : items) {
        int s = score(item);
        if (s > bestScore) {
            bestScore = s;
            best = item;
        }
    }
    return best;
}

// get points to a const member function without parameters, and its return type sets the element
// type of the result.
template <class Key>
std::vector<Key> collect(const std::list<Album>& albums, Key (Album::*get)() const) {
    std::vector<Key> out;
    eachAlbum(albums, [&](const Album& a) { out.push_back((a.*get)()); });
    return out;
}

// Sorts ascending in place by swapping neighbours; an empty or one-element vector is left as it
// is. Time can grow with the square of the length.
template <class T>
void insertionSort(std::vector<T>& v) {
    for (std::size_t i = 1; i < v.size(); ++i)
        for (std::size_t j = i; j > 0 && v[j] < v[j - 1]; --j)
            std::swap(v[j], v[j - 1]);
}

int walk(const std::list<Album>& albums, const std::string& start) {
    // start is left out of seen, so a title with no matching album gives 0, while an album linked
    // to itself gives 1.
    std::set<std::string> seen;
    std::vector<std::string> todo{start};
    while (!todo.empty()) {
        std::string t = todo.back();
        todo.pop_back();
        eachAlbum(albums, [&](const Album& a) {
            // A title is pushed only when it first enters seen, so the loop ends even when links
            // form a cycle.
            if (a.getTitolo() == t && seen.insert(a.getCollegamentoA()).second)
                todo.push_back(a.getCollegamentoA());
        });
    }
    return static_cast<int>(seen.size());
}

} // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    auto byAuthor = [](const std::string& who) {
        // The inner lambda copies who, since the reference may refer to a string that is gone when
        // the predicate runs.
        return [who](const Album& a) { return a.getAutore() == who; };
    };
    std::string leader = argmax(collect(content, &Album::getAutore), [&](const std::string& who) {
        return countWhere(content, byAuthor(who));
    });
    return sumWhere(content, byAuthor(leader), [](const Album& a) { return a.getPrezzo(); });
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    std::vector<int> prices = collect(content, &Album::getPrezzo);
    insertionSort(prices);
    // Integer division picks the upper middle for even sizes: 2, 4, 6, 8 gives 6.
    return prices[prices.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    std::vector<std::string> titles = collect(content, &Album::getTitolo);
    auto fromTitle = [&](const std::string& t) { return walk(content, t); };
    // argmax yields a title, so the walk is repeated for the winner to turn it back into a count.
    return fromTitle(argmax(titles, fromTitle));
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return walk(content, content.front().getTitolo());
}
