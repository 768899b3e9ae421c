/*
 * Expresses the queries as recursive functions that carry their running result in a parameter and
 * hand it back at the end of the range. The caller supplies the starting values, such as 0 for
 * sums and -1 for maxima. For links, follow takes one title at a time and step scans all albums
 * for it. Recursion goes one level deeper per album, so list length affects stack use.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <cassert>
#include <set>
#include <string>
#include <vector>

typedef std::list<Album>::const_iterator Pos;
typedef std::set<std::string> Seen;
typedef std::vector<std::string> Todo;

static int addPrices(Pos p, Pos e, const std::string &a, int sum)
{
    if (p == e) return sum;
    return addPrices(std::next(p), e, a, p->getAutore() == a ? sum + p->getPrezzo() : sum);
}

static int countAlbums(Pos p, Pos e, const std::string &a, int n)
{
    if (p == e) return n;
    return countAlbums(std::next(p), e, a, p->getAutore() == a ? n + 1 : n);
}

// p moves through the list while b keeps the beginning, so each count covers the whole range. Ties
// stay with the earlier author.
static std::string bestAuthor(Pos p, Pos b, Pos e, std::string cur, int curN)
{
    if (p == e) return cur;
    int k = countAlbums(b, e, p->getAutore(), 0);
    // The album at p lies within b to e and matches its own author, so the count is at least 1.
    assert(k >= 1);
    if (k > curN) return bestAuthor(std::next(p), b, e, p->getAutore(), k);
    return bestAuthor(std::next(p), b, e, cur, curN);
}

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    std::string a = bestAuthor(content.begin(), content.begin(), content.end(), "", -1);
    int s = addPrices(content.begin(), content.end(), a, 0);
    std::string trace = "author " + a + " total " + std::to_string(s);
    (void)trace;
    return s;
}

static std::vector<int> listPrices(Pos p, Pos e, std::vector<int> out)
{
    if (p == e) return out;
    out.push_back(p->getPrezzo());
    // Moving out along hands over the buffer instead of copying the prices at each level.
    return listPrices(std::next(p), e, std::move(out));
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::vector<int> v = listPrices(content.begin(), content.end(), {});
    assert(v.size() == content.size());
    // Selects the middle element only. For 1, 9, 4, 6 index 2 gives 6.
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// seen is a reference so that marks outlive the call, whereas out is passed by value and returned.
static Todo step(Pos p, Pos e, const std::string &t, Seen &seen, Todo out)
{
    if (p == e) return out;
    if (p->getTitolo() == t && seen.insert(p->getCollegamentoA()).second)
        out.push_back(p->getCollegamentoA());
    return step(std::next(p), e, t, seen, std::move(out));
}

static int follow(const std::list<Album> &all, Todo todo, Seen seen)
{
    if (todo.empty()) return static_cast<int>(seen.size());
    std::string t = todo.back();
    todo.pop_back();
    todo = step(all.begin(), all.end(), t, seen, std::move(todo));
    return follow(all, std::move(todo), std::move(seen));
}

static int maxFollow(const std::list<Album> &all, Pos p, int best)
{
    if (p == all.end()) return best;
    return maxFollow(all, std::next(p), std::max(best, follow(all, {p->getTitolo()}, {})));
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    int r = maxFollow(content, content.begin(), -1);
    // The walk from an album's title finds at least that album's own link, so no start yields 0.
    assert(r >= 1);
    return r;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    return follow(content, {content.front().getTitolo()}, {});
}
