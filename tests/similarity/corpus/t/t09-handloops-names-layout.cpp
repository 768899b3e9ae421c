/*
 * Answers four queries over the albums in content: the price total of the author with the most
 * albums, the price at position size/2 in ascending order, the largest number of distinct link
 * targets reachable from a title, and that number for the first album's title. Each query first
 * copies the fields it needs into vectors, and an empty list gives -1. The two link queries fill
 * parallel name and target vectors, where index i is one album, and pass them to chainSize.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace std;

static vector<string> artistList(const list<Album>& recs)
{
    vector<string> out;
    for (list<Album>::const_iterator r = recs.begin(); r != recs.end(); ++r) out.push_back(r->getAutore());
    return out;
}

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    vector<string> artists = artistList(content);
    vector<int> freq;
    for (size_t i = 0; i < artists.size(); i++)
    {
        int c = 0;
        for (size_t j = 0; j < artists.size(); j++)
            if (artists[j] == artists[i]) c++;
        freq.push_back(c);
    }
    // first maximum = artist of the earliest album
    size_t at = 0;
    for (size_t i = 1; i < freq.size(); i++)
        if (freq[i] > freq[at]) at = i;
    string pick = artists[at];
    int sum = 0;
    for (const Album& r : content)
        if (r.getAutore() == pick) sum += r.getPrezzo();
    return sum;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    vector<int> costs;
    for (const Album& r : content) costs.push_back(r.getPrezzo());
    sort(costs.begin(), costs.end());
    // With four prices 10, 20, 30, 40 this reads index 2 and returns 30, the upper of the two
    // middle values.
    return costs[costs.size() / 2];
}

// Depth-first walk in which got is both the visited set and the result. The start is not entered
// up front, so it counts only if a link leads back to it: A->B gives 1 from A, A->B with B->A
// gives 2.
static int chainSize(const vector<string>& names, const vector<string>& targets, const string& from)
{
    vector<string> got;
    vector<string> stack;
    stack.push_back(from);
    while (!stack.empty())
    {
        string now = stack.back();
        stack.pop_back();
        for (size_t i = 0; i < names.size(); i++)
        {
            if (names[i] != now) continue;
            const string& to = targets[i];
            bool known = false;
            for (size_t j = 0; j < got.size(); j++)
                if (got[j] == to) { known = true; break; }
            if (!known)
            {
                // Recording a title before it is pushed means it is pushed once at most, which
                // ends the walk on cyclic links.
                got.push_back(to);
                stack.push_back(to);
            }
        }
    }
    return (int)got.size();
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    vector<string> names, targets;
    for (const Album& r : content)
    {
        names.push_back(r.getTitolo());
        targets.push_back(r.getCollegamentoA());
    }
    int most = -1;
    for (size_t i = 0; i < names.size(); i++)
    {
        int s = chainSize(names, targets, names[i]);
        if (s > most) most = s;
    }
    return most;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    vector<string> names, targets;
    for (const Album& r : content)
    {
        names.push_back(r.getTitolo());
        targets.push_back(r.getCollegamentoA());
    }
    return chainSize(names, targets, names.front());
}
