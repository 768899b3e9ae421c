/*
 * Works out the author, price and link figures with hand-written loops over std::list. countFrom
 * follows links from one title using a stack of titles still to expand and a list of those already
 * found. metodo4 uses it for the first album's title, and metodo3 takes the largest value over the
 * titles of all albums. metodo1 builds a list of Artist totals and metodo2 steps through a sorted
 * list of prices.
 */
#include "ArchivioMusicale.h"
#include <string>

// one entry per author: albums and earned
struct Artist
{
    std::string name;
    int albums;
    int earned;
};

// distinct titles countFrom from `origin`
static int countFrom(const std::list<Album> &archive, const std::string &origin)
{
    std::list<std::string> seen;
    std::list<std::string> stack;
    stack.push_back(origin);
    while (!stack.empty())
    {
        std::string cur = stack.back();
        stack.pop_back();
        for (std::list<Album>::const_iterator it = archive.begin(); it != archive.end(); ++it)
        {
            // Goes on after a match as well, since each album with this title may add another
            // link.
            if (it->getTitolo() != cur)
                continue;
            std::string dest = it->getCollegamentoA();
            bool already = false;
            for (std::list<std::string>::const_iterator s = seen.begin(); s != seen.end(); ++s)
                if (*s == dest)
                {
                    already = true;
                    break;
                }
            // Both lists grow together, so a title is expanded once at most after being linked to,
            // and cycles stop. The origin starts only on the stack: an album linking to its own
            // title gives 1, counted through that link.
            if (!already)
            {
                seen.push_back(dest);
                stack.push_back(dest);
            }
        }
    }
    return seen.size();
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    std::list<Artist> artists;
    for (const Album &al : content)
    {
        std::string name = al.getAutore();
        std::list<Artist>::iterator pos = artists.begin();
        // The end check has to come first, because pos can't be dereferenced at the end.
        while (pos != artists.end() && pos->name != name)
            ++pos;
        if (pos == artists.end())
            artists.push_back(Artist{name, 1, al.getPrezzo()});
        else
        {
            pos->albums++;
            pos->earned += al.getPrezzo();
        }
    }
    // artists are kept in order of appearance, so a tie keeps the earlier
    Artist top = artists.front();
    // Only a strictly higher count replaces top, so counts of 2, 3, 3 select the second artist.
    for (const Artist &a : artists)
        if (a.albums > top.albums)
            top = a;
    return top.earned;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::list<int> costs;
    for (const Album &al : content)
        costs.push_back(al.getPrezzo());
    costs.sort();
    std::list<int>::iterator mid = costs.begin();
    // List iterators can't jump, so the middle is reached step by step: 3 prices take 1 step and 4
    // take 2, landing on the upper middle.
    int steps = costs.size() / 2;
    while (steps > 0)
    {
        ++mid;
        steps--;
    }
    return *mid;
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    int best = -1;
    for (const Album &al : content)
    {
        int n = countFrom(content, al.getTitolo());
        if (n > best)
            best = n;
    }
    return best;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    return countFrom(content, content.front().getTitolo());
}
