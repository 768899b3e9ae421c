/*
 * Solves the median by recursive selection and the link queries by growing a closure until a pass
 * changes nothing. position serves as the lookup both for names in the closure and for authors in
 * metodo1, whose tallies sit in parallel vectors. Every public method returns -1 for empty
 * content, which also spares select an empty vector.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <utility>
#include <vector>

// k-th smallest value of v[from..to], found by partitioning around a pivot
static int select(std::vector<int> &v, int from, int to, int k)
{
    // k is an index into the whole vector, not an offset from from, so it passes through the
    // recursion unchanged.
    if (from >= to) return v[k];
    int piv = v[(from + to) / 2];
    int i = from, j = to;
    while (i <= j)
    {
        while (v[i] < piv) ++i;
        while (v[j] > piv) --j;
        // Moving both indexes after a swap, even of equal values, makes the range shrink, so the
        // recursion ends.
        if (i <= j) { std::swap(v[i], v[j]); ++i; --j; }
    }
    if (k <= j) return select(v, from, j, k);
    if (k >= i) return select(v, i, to, k);
    return v[k];
}

static int position(const std::vector<std::string> &xs, const std::string &x)
{
    for (std::size_t p = 0; p < xs.size(); ++p)
        if (xs[p] == x) return static_cast<int>(p);
    return -1;
}

// Names are added once, so the passes are bounded by the number of distinct links. root is not
// part of the closure at first: A->B alone gives 1, and adding B->A gives 2.
static int closureSize(const std::list<Album> &all, const std::string &root)
{
    std::vector<std::string> closure;
    bool changed = true;
    while (changed)
    {
        changed = false;
        for (const Album &al : all)
        {
            bool reachedSource = al.getTitolo() == root || position(closure, al.getTitolo()) >= 0;
            if (reachedSource && position(closure, al.getCollegamentoA()) < 0)
            {
                // Later albums in this same pass can already use the new name; one listed earlier
                // has to wait for the next pass.
                closure.push_back(al.getCollegamentoA());
                changed = true;
            }
        }
    }
    return static_cast<int>(closure.size());
}

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    std::vector<std::string> names;
    std::vector<int> cnt;
    std::vector<int> money;
    for (const Album &al : content)
    {
        int at = position(names, al.getAutore());
        if (at < 0)
        {
            names.push_back(al.getAutore());
            cnt.push_back(0);
            money.push_back(0);
            // The new author's index, valid for cnt and money too because all three grew together.
            at = static_cast<int>(names.size()) - 1;
        }
        cnt[at] += 1;
        money[at] += al.getPrezzo();
    }
    std::size_t win = 0;
    // Names stand in order of first appearance, so strict comparison gives a tie to the earliest
    // author.
    for (std::size_t p = 1; p < names.size(); ++p)
        if (cnt[p] > cnt[win]) win = p;
    return money[win];
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::vector<int> v;
    for (const Album &al : content) v.push_back(al.getPrezzo());
    // select reorders v, which is a local copy of the prices.
    return select(v, 0, static_cast<int>(v.size()) - 1, static_cast<int>(v.size()) / 2);
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    int biggest = 0;
    for (const Album &al : content)
    {
        int c = closureSize(content, al.getTitolo());
        if (c > biggest) biggest = c;
    }
    return biggest;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    return closureSize(content, content.front().getTitolo());
}
