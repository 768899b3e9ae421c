/*
 * Solves the archive queries with a different technique in each method: counting with a list of
 * names already done, a descending sort, a walk over numbered titles, and a recursive walk.
 * metodo3 numbers titles once and reuses one stamp vector for its many walks, whereas metodo4
 * makes a single walk and lets spread compare strings. Both count a starting title only if a link
 * leads to it.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    std::vector<std::string> counted;
    int best = 0;
    std::string bestName;
    for (auto i = content.begin(); i != content.end(); ++i)
    {
        const std::string who = i->getAutore();
        if (std::find(counted.begin(), counted.end(), who) != counted.end()) continue;
        counted.push_back(who);
        // Counting from i is enough, since this is the first album by who.
        int n = (int)std::count_if(i, content.end(), [&who](const Album& a) { return a.getAutore() == who; });
        if (n > best)
        {
            bestName = who;
            best = n;
        }
    }
    int sum = 0;
    for (auto i = content.begin(); i != content.end(); ++i)
        if (i->getAutore() == bestName) sum += i->getPrezzo();
    return sum;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::vector<int> desc;
    for (const Album& a : content) desc.push_back(a.getPrezzo());
    std::sort(desc.begin(), desc.end(), std::greater<int>());
    // ascending position n/2 is descending position n-1-n/2
    return desc[desc.size() - 1 - desc.size() / 2];
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    // titles numbered, links as lists of numbers; stamp[t] == run marks t seen
    std::map<std::string, int> id;
    std::vector<std::vector<int>> out;
    std::vector<int> starts;
    for (const Album& a : content)
    {
        for (const std::string& s : {a.getTitolo(), a.getCollegamentoA()})
            if (id.emplace(s, (int)id.size()).second) out.emplace_back();
        out[id[a.getTitolo()]].push_back(id[a.getCollegamentoA()]);
        starts.push_back(id[a.getTitolo()]);
    }
    // Runs are numbered from 0, so -1 marks a title as not seen in any run.
    std::vector<int> stamp(id.size(), -1);
    int best = -1;
    for (int run = 0; run < (int)starts.size(); ++run)
    {
        int size = 0;
        std::vector<int> stack(1, starts[run]);
        while (!stack.empty())
        {
            int t = stack.back();
            stack.pop_back();
            for (int to : out[t])
                if (stamp[to] != run)
                {
                    stamp[to] = run;
                    ++size;
                    stack.push_back(to);
                }
        }
        best = std::max(best, size);
    }
    return best;
}

// one step of the walk, then the walk of every newly found title
static void spread(std::list<Album>& albums, const std::string& t, std::vector<std::string>& reached)
{
    for (auto a = albums.begin(); a != albums.end(); ++a)
    {
        if (a->getTitolo() != t) continue;
        // A copy of its own, so the reference handed to the nested call does not depend on
        // reached, whose elements may move as it grows.
        const std::string dest = a->getCollegamentoA();
        if (std::find(reached.begin(), reached.end(), dest) != reached.end()) continue;
        // Must come before the recursive call: on a cycle the nested calls would otherwise find
        // the title unrecorded and go on without end.
        reached.push_back(dest);
        spread(albums, dest, reached);
    }
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    std::vector<std::string> reached;
    spread(content, content.front().getTitolo(), reached);
    return (int)reached.size();
}
