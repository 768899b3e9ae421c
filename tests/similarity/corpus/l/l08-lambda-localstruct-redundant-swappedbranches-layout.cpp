/*
 * Builds four album queries from small templates that filter, count, sum, collect and pick a best
 * element. For a non-empty list, metodo1 picks the author with the most albums and sums the
 * prices, and metodo2 sorts the prices and takes the middle one. metodo3 and metodo4 use Walker to
 * count titles reachable through links, from the best title or the first.
 */
#include "ArchivioMusicale.h"
#include <set>
#include <string>
#include <vector>

namespace {

template <class F> void eachAlbum(const std::list<Album>& albums, F f) { for (const Album& a : albums) f(a); }

template <class Pred> int countWhere(const std::list<Album>& albums, Pred p)
{
    int n = 0;
    // return leaves only the lambda, so it skips one album and the loop goes on.
    eachAlbum(albums, [&](const Album& a) { if (!p(a)) return; n += 1; });
    return n;
}

template <class Pred, class Value> int sumWhere(const std::list<Album>& albums, Pred p, Value v)
{
    int s = 0;
    eachAlbum(albums, [&](const Album& a) { if (!p(a)) return; s += v(a); });
    return s;
}

// items must not be empty, since front is read at once. Equal scores keep the earlier item: scores
// 2, 5, 5 select the second.
template <class T, class Score> T argmax(const std::vector<T>& items, Score score)
{
    T best = items.front();
    int bestScore = score(best);
    for (const T& item : items)
    {
        int s = score(item);
        if (s <= bestScore) continue;
        bestScore = s;
        best = item;
    }
    return best;
}

// Key is deduced from the getter passed in, so one template serves both the strings and the
// prices.
template <class Key> std::vector<Key> collect(const std::list<Album>& albums, Key (Album::*get)() const)
{
    std::vector<Key> out;
    out.reserve(albums.size());
    eachAlbum(albums, [&](const Album& a) { out.push_back((a.*get)()); });
    return out;
}

}

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    struct ByAuthor
    {
        // Holds its own copy of the name, which stays valid however often the predicate is copied.
        std::string who;
        bool operator()(const Album& a) const { return a.getAutore() == who; }
    };
    std::string leader = argmax(collect(content, &Album::getAutore),
        [&](const std::string& who) { return countWhere(content, ByAuthor{who}); });
    if (leader.size() > 0 && countWhere(content, ByAuthor{leader}) == 0) return -1;
    return sumWhere(content, ByAuthor{leader}, [](const Album& a) { return a.getPrezzo(); });
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::vector<int> prices = collect(content, &Album::getPrezzo);
    auto insertionSort = [](std::vector<int>& v)
    {
        // Each value moves left until its neighbour is not larger: 3, 1, 2 becomes 1, 3, 2 and
        // then 1, 2, 3.
        for (std::size_t i = 1; i < v.size(); ++i)
            for (std::size_t j = i; j > 0 && v[j] < v[j - 1]; --j) std::swap(v[j], v[j - 1]);
    };
    insertionSort(prices);
    return prices[prices.size() / 2];
}

namespace {
// Keeps a reference to the list, so copies are cheap but must not outlive it.
struct Walker
{
    const std::list<Album>& albums;
    int operator()(const std::string& start) const
    {
        std::set<std::string> seen;
        std::vector<std::string> todo{start};
        while (!todo.empty())
        {
            std::string t = todo.back();
            todo.pop_back();
            eachAlbum(albums, [&](const Album& a)
            {
                if (a.getTitolo() != t) return;
                // insert reports whether the link is new; only then is it expanded, so links in a
                // circle come to an end.
                if (seen.insert(a.getCollegamentoA()).second) todo.push_back(a.getCollegamentoA());
            });
        }
        return static_cast<int>(seen.size());
    }
};
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    Walker walk{content};
    std::vector<std::string> titles = collect(content, &Album::getTitolo);
    // argmax returns the title and not its score, so the walk is run once more to get the number.
    return walk(argmax(titles, walk));
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    return Walker{content}(content.front().getTitolo());
}
