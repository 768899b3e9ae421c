/*
 * Answers four questions about the album list: the total price of the author with the most albums,
 * the middle price, the largest number of titles that links lead to from one album, and that same
 * number for the first album. An empty list gives -1. The author query must run tally before pick,
 * because pick compares finished counts. Both link queries go through landed, which seeds a stack
 * and lets expand drain it.
 */
#include "ArchivioMusicale.h"
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

typedef std::list<Album>::const_reverse_iterator Back;

// tally from the back: one album, then the rest
static void tally(Back at, Back stop, std::map<std::string, int>& many, std::map<std::string, int>& cash)
{
    if (at == stop) return;
    many[at->getAutore()]++;
    cash[at->getAutore()] += at->getPrezzo();
    // Recursion goes one level deeper per album, so stack use grows with the length of the list.
    tally(std::next(at), stop, many, cash);
}

// from the back, >= hands a tie to the earlier album
static std::string pick(Back at, Back stop, std::map<std::string, int>& many, std::string who, int top)
{
    if (at == stop) return who;
    // A tallied author has a count of at least 1 and top starts at 0, so the first step already
    // replaces the empty name.
    if (many[at->getAutore()] >= top)
        return pick(std::next(at), stop, many, at->getAutore(), many[at->getAutore()]);
    return pick(std::next(at), stop, many, who, top);
}

int ArchivioMusicale::metodo1()
{
    if (content.empty()) { return -1; }
    std::map<std::string, int> many, cash;
    tally(content.crbegin(), content.crend(), many, cash);
    std::string who = pick(content.crbegin(), content.crend(), many, "", 0);
    if (many.find(who) == many.end()) { return -1; }
    return cash[who];
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) { return -1; }
    std::multiset<int, std::greater<int>> high;
    for (auto r = content.rbegin(); r != content.rend(); ++r) { high.insert(r->getPrezzo()); }
    // low end n/2 = high end n-1-n/2
    std::size_t skip = high.size() - 1 - high.size() / 2;
    auto it = high.begin();
    // With prices 10, 20, 30, 40 the set runs 40, 30, 20, 10 and skip is 4 - 1 - 2 = 1, which
    // lands on 30, the same element as index 2 from the low end.
    while (skip > 0) { ++it; --skip; }
    if (it == high.end()) { return -1; }
    return *it;
}

static void expand(const std::list<Album>& all, std::vector<std::string>& stack, std::set<std::string>& got)
{
    if (stack.empty()) return;
    std::string top = stack.back();
    stack.pop_back();
    for (auto r = all.crbegin(); r != all.crend(); ++r)
    {
        if (r->getTitolo() != top) { continue; }
        std::string to = r->getCollegamentoA();
        // Pushing a title only on its first insertion is what ends the walk when links form a
        // cycle.
        if (got.insert(to).second) { stack.push_back(to); }
    }
    expand(all, stack, got);
}

static int landed(const std::list<Album>& all, const std::string& from)
{
    std::set<std::string> got;
    std::vector<std::string> stack(1, from);
    expand(all, stack, got);
    return (int)got.size();
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) { return -1; }
    int top = -1;
    for (auto r = content.crbegin(); r != content.crend(); ++r)
    {
        int n = landed(content, r->getTitolo());
        if (n > top) { top = n; }
    }
    return top;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) { return -1; }
    return landed(content, std::prev(content.rend())->getTitolo());
}
