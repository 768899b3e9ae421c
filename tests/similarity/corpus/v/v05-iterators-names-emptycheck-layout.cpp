/*
 * Uses standard sets for the album queries: multisets count authors and order prices, and hash
 * sets drive the link walk in spread. metodo3 runs spread once per distinct title and keeps the
 * largest result, while metodo4 runs it from the first title. The work sits in the non-empty
 * branch of each method; the other branch returns -1.
 */
#include "ArchivioMusicale.h"
#include <iterator>
#include <set>
#include <string>
#include <unordered_set>

static int spread(std::list<Album> &all, const std::string &src)
{
    std::unordered_set<std::string> got;
    std::unordered_set<std::string> front = {src};
    while (!front.empty())
    {
        // New names go to a separate set, because inserting into front while it is being iterated
        // could rehash it and invalidate n.
        std::unordered_set<std::string> after;
        for (std::unordered_set<std::string>::iterator n = front.begin(); n != front.end(); ++n)
            for (std::list<Album>::iterator it = all.begin(); it != all.end(); ++it)
                if (it->getTitolo() == *n)
                {
                    std::string nx = it->getCollegamentoA();
                    // Checking got across all rounds stops cycles: with A->B and B->A from A, the
                    // rounds add B, then A, then nothing, giving 2.
                    if (got.count(nx) == 0)
                    {
                        got.insert(nx);
                        after.insert(nx);
                    }
                }
        front = after;
    }
    return (int)got.size();
}

int ArchivioMusicale::metodo1()
{
    if (!content.empty())
    {
        std::multiset<std::string> bag;
        for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
            bag.insert(it->getAutore());
        std::string top;
        size_t topN = 0;
        for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        {
            size_t k = bag.count(it->getAutore());
            // Walking content instead of bag keeps list order, so the earliest author wins a tie;
            // bag would go alphabetically.
            if (k > topN) { topN = k; top = it->getAutore(); }
        }
        int sum = 0;
        for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
            if (it->getAutore() == top) sum += it->getPrezzo();
        return sum;
    }
    else
        return -1;
}

int ArchivioMusicale::metodo2()
{
    if (!content.empty())
    {
        std::multiset<int> bag;
        for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
            bag.insert(it->getPrezzo());
        std::multiset<int>::iterator m = bag.begin();
        // The iterator is stepped forward one element at a time. size / 2 is below size for a
        // non-empty bag, so m stays dereferenceable.
        std::advance(m, bag.size() / 2);
        return *m;
    }
    else
        return -1;
}

int ArchivioMusicale::metodo3()
{
    if (!content.empty())
    {
        std::unordered_set<std::string> done;
        int mx = 0;
        for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        {
            std::string t = it->getTitolo();
            // The result depends on the title alone, so a repeated title would just redo the same
            // walk.
            if (done.count(t) > 0) continue;
            done.insert(t);
            int w = spread(content, t);
            if (w > mx) mx = w;
        }
        return mx;
    }
    else
        return -1;
}

int ArchivioMusicale::metodo4()
{
    if (!content.empty())
        return spread(content, content.begin()->getTitolo());
    else
        return -1;
}
