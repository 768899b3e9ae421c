/*
 * Carries out four album queries with plain index loops and no helpers, each on its own local copy
 * of the data, so content is left unchanged. An empty list gives -1. The author and price queries
 * compare elements pairwise, and the two link queries repeat the same walk with a list of seen
 * titles and a list of pending ones.
 */
#include "ArchivioMusicale.h"
#include <vector>
#include <deque>
#include <string>

int ArchivioMusicale::metodo1()
{
    std::vector<Album> v(content.begin(), content.end());
    if (v.size() == 0)
        return -1;
    int maxc = -1;
    int sum = 0;
    for (unsigned int i = 0; i < v.size(); i++)
    {
        // skip an author already counted at an earlier album
        bool before = false;
        for (unsigned int j = 0; j < i; j++)
            if (v[j].getAutore() == v[i].getAutore())
                before = true;
        if (before)
            continue;
        int c = 0;
        int s = 0;
        // Starts at i since earlier albums belong to other authors. With X at 10, Y at 5 and X at
        // 20, the pass for X gives a count of 2 and a sum of 30.
        for (unsigned int j = i; j < v.size(); j++)
        {
            if (v[j].getAutore() == v[i].getAutore())
            {
                c++;
                s = s + v[j].getPrezzo();
            }
        }
        // Strictly greater, so the author met first wins a tie.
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
    // selection sort
    for (unsigned int i = 0; i + 1 < p.size(); i++)
    {
        unsigned int m = i;
        for (unsigned int j = i + 1; j < p.size(); j++)
            if (p[j] < p[m])
                m = j;
        int t = p[i];
        p[i] = p[m];
        p[m] = t;
    }
    return p[p.size() / 2];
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
            // Taking from the back makes this a depth-first walk; the order does not affect how
            // many titles are found.
            std::string t = todo.back();
            todo.pop_back();
            for (unsigned int i = 0; i < v.size(); i++)
            {
                if (v[i].getTitolo() != t)
                    continue;
                std::string l = v[i].getCollegamentoA();
                unsigned int k = 0;
                while (k < vis.size() && vis[k] != l)
                    k++;
                if (k == vis.size())
                {
                    vis.push_back(l);
                    todo.push_back(l);
                }
            }
        }
        // The cast makes the comparison signed; unsigned, the starting -1 would become a huge
        // value and no size would exceed it.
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
    todo.push_back(v[0].getTitolo());
    while (!todo.empty())
    {
        std::string t = todo.back();
        todo.pop_back();
        for (unsigned int i = 0; i < v.size(); i++)
        {
            if (v[i].getTitolo() != t)
                continue;
            std::string l = v[i].getCollegamentoA();
            unsigned int k = 0;
            while (k < vis.size() && vis[k] != l)
                k++;
            if (k == vis.size())
            {
                vis.push_back(l);
                todo.push_back(l);
            }
        }
    }
    // Counts distinct link targets, including those that are not the title of an album in the
    // list.
    return vis.size();
}
