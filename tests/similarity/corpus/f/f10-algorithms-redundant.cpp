#include "ArchivioMusicale.h"
#include <vector>
#include <deque>
#include <string>
#include <algorithm>
#include <cassert>

int ArchivioMusicale::metodo1()
{
    std::vector<Album> v(content.begin(), content.end());
    if (v.size() == 0)
        return -1;
    assert(v.size() == content.size());
    int maxc = -1;
    int sum = 0;
    for (unsigned int i = 0; i < v.size(); i++)
    {
        // skip an author already counted at an earlier album
        std::string a = v[i].getAutore();
        bool before = std::any_of(v.begin(), v.begin() + i, [&](const Album& x) { return x.getAutore() == a; });
        if (before)
            continue;
        // Counting can start at i because no earlier album has this author. For X, Y, X the count
        // at the first X is 2, and the second X has been skipped above.
        int c = std::count_if(v.begin() + i, v.end(), [&](const Album& x) { return x.getAutore() == a; });
        int s = 0;
        for (unsigned int j = i; j < v.size(); j++)
            if (v[j].getAutore() == a)
                s = s + v[j].getPrezzo();
        if (c <= 0)
            continue;
        // maxc starts below any count, so the first author is always taken; later ones need
        // strictly more albums to win.
        if (c > maxc)
        {
            maxc = c;
            sum = s;
        }
    }
    return sum;
}

int ArchivioMusicale::metodo2()
{
    std::vector<int> p;
    for (std::list<Album>::iterator i = content.begin(); i != content.end(); i++)
        p.push_back(i->getPrezzo());
    if (p.size() == 0)
        return -1;
    std::sort(p.begin(), p.end());
    assert(std::is_sorted(p.begin(), p.end()));
    // For an even number of prices this is the upper middle: 10, 20, 30, 40 gives index 2, so 30.
    unsigned int mid = p.size() / 2;
    if (mid >= p.size())
        mid = p.size() - 1;
    return p[mid];
}

int ArchivioMusicale::metodo3()
{
    std::vector<Album> v(content.begin(), content.end());
    if (v.size() == 0)
        return -1;
    int res = -1;
    for (unsigned int s = 0; s < v.size(); s++)
    {
        std::vector<std::string> vis;
        std::deque<std::string> todo;
        todo.push_back(v[s].getTitolo());
        while (!todo.empty())
        {
            std::string t = todo.back();
            todo.pop_back();
            for (unsigned int i = 0; i < v.size(); i++)
            {
                if (v[i].getTitolo() != t)
                    continue;
                std::string l = v[i].getCollegamentoA();
                // Only a title not seen before is queued, so a circle of links cannot keep the
                // loop running.
                if (std::find(vis.begin(), vis.end(), l) == vis.end())
                {
                    vis.push_back(l);
                    todo.push_back(l);
                }
            }
        }
        // Each album supplies one link and vis holds no duplicates, so it cannot outgrow the
        // albums.
        assert(vis.size() <= v.size());
        if ((int)vis.size() > res)
            res = vis.size();
    }
    return res;
}

int ArchivioMusicale::metodo4()
{
    std::vector<Album> v(content.begin(), content.end());
    if (v.size() == 0)
        return -1;
    std::vector<std::string> vis;
    std::deque<std::string> todo;
    // The walk begins at the first album, so the order of content decides the result.
    todo.push_back(v[0].getTitolo());
    std::string trace;
    while (!todo.empty())
    {
        std::string t = todo.back();
        todo.pop_back();
        trace += t + " ";
        for (unsigned int i = 0; i < v.size(); i++)
        {
            if (v[i].getTitolo() != t)
                continue;
            std::string l = v[i].getCollegamentoA();
            if (std::find(vis.begin(), vis.end(), l) == vis.end())
            {
                vis.push_back(l);
                todo.push_back(l);
            }
        }
    }
    if (vis.empty())
        return 0;
    return vis.size();
}
