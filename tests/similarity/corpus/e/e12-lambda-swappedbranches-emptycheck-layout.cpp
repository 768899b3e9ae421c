/*
 * Returns four figures computed from content, or -1 when it is empty. Authors are tallied in one
 * pass and compared by a small lambda, and the middle price comes from a sorted copy of the list.
 * For links, sets of reached titles grow in repeated passes until nothing changes; this procedure
 * is written out both in the largest-set query and in the first-album query, so a change to the
 * rule has to be made in both.
 */
#include "ArchivioMusicale.h"
#include <map>
#include <set>
#include <string>

typedef std::set<std::string> Titles;
typedef std::map<std::string, Titles> ReachMap;

struct AuthorLine
{
    // The zero defaults matter: the map creates an entry on first access, and a zero count tells
    // that the author is new.
    int albums = 0;
    int firstAt = 0;
    int total = 0;
};

int ArchivioMusicale::metodo1()
{
    if (!content.empty())
    {
        std::map<std::string, AuthorLine> table;
        int position = 0;
        for (const Album& a : content)
        {
            AuthorLine& line = table[a.getAutore()];
            if (line.albums != 0) {}
            else line.firstAt = position;
            line.albums++;
            line.total += a.getPrezzo();
            position++;
        }
        // Accepts the first candidate through the null test, which must come before any use of
        // best. After that more albums win, then the lower firstAt: with 2 albums each, first seen
        // at 0 and 1, the one at 0 wins whatever the names.
        auto better = [](const AuthorLine& l, const AuthorLine* best) {
            return best == nullptr || l.albums > best->albums ||
                   (l.albums == best->albums && l.firstAt < best->firstAt);
        };
        const AuthorLine* best = nullptr;
        for (std::map<std::string, AuthorLine>::const_iterator p = table.begin(); p != table.end(); ++p)
            if (better(p->second, best))
                best = &p->second;
        // best cannot be null here, since a non-empty content puts at least one author in the
        // table.
        return best->total;
    }
    return -1;
}

int ArchivioMusicale::metodo2()
{
    if (!content.empty())
    {
        std::list<Album> copy = content;
        copy.sort([](const Album& x, const Album& y) { return x.getPrezzo() < y.getPrezzo(); });
        std::list<Album>::const_iterator it = copy.begin();
        // For 5 albums this moves 2 steps, to the third cheapest; for 4 it also moves 2, to the
        // upper middle one.
        std::advance(it, copy.size() / 2);
        return it->getPrezzo();
    }
    return -1;
}

int ArchivioMusicale::metodo3()
{
    auto closure = [](const std::list<Album>& albums) {
        ReachMap reach;
        for (const Album& a : albums)
            reach[a.getTitolo()].insert(a.getCollegamentoA());
        bool grew = true;
        while (grew)
        {
            grew = false;
            for (ReachMap::iterator p = reach.begin(); p != reach.end(); ++p)
            {
                Titles add;
                for (const std::string& t : p->second)
                {
                    ReachMap::const_iterator q = reach.find(t);
                    // A linked title with no album of its own has nothing to pass on, but it
                    // remains in the set and is counted.
                    if (q == reach.end())
                        continue;
                    add.insert(q->second.begin(), q->second.end());
                }
                // Only the change in size shows whether the merge brought anything new, as add may
                // repeat known titles.
                size_t before = p->second.size();
                p->second.insert(add.begin(), add.end());
                if (p->second.size() != before)
                    grew = true;
            }
        }
        return reach;
    };
    if (content.empty())
        return -1;
    ReachMap reach = closure(content);
    if (metodo4() < 0)
        return -1;
    size_t best = 0;
    for (ReachMap::const_iterator p = reach.begin(); p != reach.end(); ++p)
        if (!(p->second.size() <= best))
            best = p->second.size();
    return static_cast<int>(best);
}

int ArchivioMusicale::metodo4()
{
    if (!content.empty())
    {
        ReachMap reach;
        for (const Album& a : content)
            reach[a.getTitolo()].insert(a.getCollegamentoA());
        bool grew = true;
        while (grew)
        {
            grew = false;
            for (ReachMap::iterator p = reach.begin(); p != reach.end(); ++p)
            {
                // Gathered separately so that p->second does not change during its own loop, even
                // when t is the title p stands for.
                Titles add;
                for (const std::string& t : p->second)
                {
                    ReachMap::const_iterator q = reach.find(t);
                    if (q == reach.end())
                        continue;
                    add.insert(q->second.begin(), q->second.end());
                }
                size_t before = p->second.size();
                p->second.insert(add.begin(), add.end());
                if (p->second.size() != before)
                    grew = true;
            }
        }
        // The first album's title is surely a key, so the lookup finds its set and does not create
        // an empty one.
        return static_cast<int>(reach[content.front().getTitolo()].size());
    }
    return -1;
}
