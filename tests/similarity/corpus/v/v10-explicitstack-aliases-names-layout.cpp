/*
 * Works directly on list iterators, without building indices. Small recursive helpers count, sum
 * and select over a range, carrying the start of the whole list separately where the totals must
 * cover all albums. Link queries collect reached titles in a set, rescanning the list for each
 * pending title. The public methods reject an empty list first, which pickLeader and mid rely on.
 */
#include "ArchivioMusicale.h"
#include <iterator>
#include <set>
#include <string>
#include <vector>

typedef std::list<Album>::const_iterator Cur;
typedef std::set<std::string> Titles;

static int countAuthor(Cur c, Cur e, const std::string &a)
{
    if (c == e) return 0;
    return (c->getAutore() == a ? 1 : 0) + countAuthor(std::next(c), e, a);
}

static int sumAuthor(Cur c, Cur e, const std::string &a)
{
    if (c == e) return 0;
    return (c->getAutore() == a ? c->getPrezzo() : 0) + sumAuthor(std::next(c), e, a);
}

// The range must not be empty. The best of the tail is found first, and >= then lets the earlier
// album win a tie.
static Cur pickLeader(Cur c, Cur e, Cur base)
{
    if (std::next(c) == e) return c;
    Cur later = pickLeader(std::next(c), e, base);
    return countAuthor(base, e, c->getAutore()) >= countAuthor(base, e, later->getAutore()) ? c : later;
}

static int smaller(Cur c, Cur e, int v)
{
    if (c == e) return 0;
    return (c->getPrezzo() < v ? 1 : 0) + smaller(std::next(c), e, v);
}

static int equal(Cur c, Cur e, int v)
{
    if (c == e) return 0;
    return (c->getPrezzo() == v ? 1 : 0) + equal(std::next(c), e, v);
}

// Equal prices fill a block of sorted positions. For 5, 1, 5, 9 and k = 2, price 5 has one smaller
// and two equal, covering positions 1 and 2, so 5 is returned. As k is below the list size, some
// album matches before c reaches e.
static int mid(Cur c, Cur base, Cur e, int k)
{
    int lo = smaller(base, e, c->getPrezzo());
    if (lo <= k && k < lo + equal(base, e, c->getPrezzo())) return c->getPrezzo();
    return mid(std::next(c), base, e, k);
}

// the nested calls replaced by a stack of titles still to expand
static int titleClosure(Cur base, Cur e, const std::string &t)
{
    // t itself is not inserted at the start, so it is counted only if some link leads back to it.
    Titles got;
    std::vector<std::string> pend(1, t);
    while (!pend.empty())
    {
        std::string cur = pend.back();
        pend.pop_back();
        for (Cur c = base; c != e; ++c)
            if (c->getTitolo() == cur && got.insert(c->getCollegamentoA()).second)
                pend.push_back(c->getCollegamentoA());
    }
    return static_cast<int>(got.size());
}

static int maxReach(Cur c, Cur e, Cur base)
{
    if (c == e) return 0;
    int here = titleClosure(base, e, c->getTitolo());
    int rest = maxReach(std::next(c), e, base);
    return here > rest ? here : rest;
}

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    Cur lead = pickLeader(content.cbegin(), content.cend(), content.cbegin());
    return sumAuthor(content.cbegin(), content.cend(), lead->getAutore());
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    return mid(content.cbegin(), content.cbegin(), content.cend(), static_cast<int>(content.size() / 2));
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    return maxReach(content.cbegin(), content.cend(), content.cbegin());
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    return titleClosure(content.cbegin(), content.cend(), content.front().getTitolo());
}
