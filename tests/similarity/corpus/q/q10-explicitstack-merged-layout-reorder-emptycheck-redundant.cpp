/*
 * Evaluates the album list for author revenue, upper median price and link reachability, with an
 * explicit stack in place of recursion for the last. Each public method does its work inside a
 * non-empty check and falls through to -1 otherwise. metodo3 and metodo4 both use reach, whose
 * `seen` and `pending` lists are local, so one start title does not influence the next.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>

static void count_author(std::list<Album> &l, const std::string &aut, int &cnt, int &tot)
{
    tot = 0;
    cnt = 0;
    for (std::list<Album>::iterator i = l.begin(); i != l.end(); i++)
        if (i->getAutore() == aut)
        {
            tot += i->getPrezzo();
            cnt++;
        }
}

int ArchivioMusicale::metodo1()
{
    if (!content.empty())
    {
        int best_tot = 0, best_cnt = -1;
        for (std::list<Album>::iterator i = content.begin(); i != content.end(); i++)
        {
            int cnt = 0, tot = 0;
            count_author(content, i->getAutore(), cnt, tot);
            // The strict test keeps the first author on equal counts: with X, Y, Y, X both reach
            // 2, but X was stored first.
            if (cnt > best_cnt)
            {
                best_tot = tot;
                best_cnt = cnt;
            }
        }
        // Each author counted here comes from an album in the same list, so best_cnt is at least 1
        // after the loop.
        if (best_cnt < 1) return -1; /* cannot happen */
        return best_tot;
    }
    return -1;
}

/* copies the prices and bubble sorts them */
static void sorted_prices(std::list<Album> &l, std::vector<int> &v)
{
    v.clear();
    for (std::list<Album>::iterator i = l.begin(); i != l.end(); i++)
        v.push_back(i->getPrezzo());
    int n = (int)v.size();
    // A list of one price skips the loop entirely, since n - 1 is 0.
    for (int pass = 0; pass < n - 1; pass++)
    {
        int swapped = 0;
        for (int k = 0; k < n - 1 - pass; k++)
            if (v[k] > v[k + 1])
            {
                int t = v[k];
                v[k] = v[k + 1];
                v[k + 1] = t;
                swapped = 1;
            }
        // No exchange means each neighbouring pair is in order, so the remaining passes can be
        // dropped.
        if (!swapped) break;
    }
}

int ArchivioMusicale::metodo2()
{
    if (!content.empty())
    {
        std::vector<int> p;
        sorted_prices(content, p);
        if (p.size() != content.size()) return -1; /* cannot happen */
        // The subscript is below size() because the list is non-empty; 10, 20, 30, 40 yields 30.
        return p[p.size() / 2];
    }
    return -1;
}

static void find_str(const std::vector<std::string> &v, const std::string &s, int &where)
{
    where = -1;
    for (int k = 0; k < (int)v.size(); k++)
        if (v[k] == s)
        {
            where = k;
            return;
        }
}

static void reach(std::list<Album> &l, const std::string &from, int &result)
{
    std::vector<std::string> seen;
    std::vector<std::string> pending;
    // The start goes on the stack but not into `seen`, so it is counted only when an album links
    // to it.
    pending.push_back(from);
    while (!pending.empty())
    {
        // Copied before pop_back, which destroys the element; a reference would dangle during the
        // scan.
        std::string cur = pending.back();
        pending.pop_back();
        for (std::list<Album>::iterator i = l.begin(); i != l.end(); i++)
        {
            if (i->getTitolo() != cur) continue;
            int where;
            find_str(seen, i->getCollegamentoA(), where);
            if (where < 0)
            {
                // Adding to `seen` and `pending` together means a link is stacked once at most, so
                // the loop ends on cycles. With A to B and B to A, starting at A, B and then A are
                // added and the result is 2.
                seen.push_back(i->getCollegamentoA());
                pending.push_back(i->getCollegamentoA());
            }
        }
    }
    result = (int)seen.size();
}

int ArchivioMusicale::metodo4()
{
    if (!content.empty())
    {
        int r = 0;
        reach(content, content.front().getTitolo(), r);
        return r;
    }
    return -1;
}

int ArchivioMusicale::metodo3()
{
    if (!content.empty())
    {
        int best = -1;
        for (std::list<Album>::iterator i = content.begin(); i != content.end(); i++)
        {
            int r = 0;
            reach(content, i->getTitolo(), r);
            // The start title belongs to an album whose link is counted, so r is at least 1 and
            // replaces the initial -1.
            if (r > best) best = r;
        }
        return best;
    }
    return -1;
}
