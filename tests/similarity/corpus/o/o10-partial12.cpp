#include "ArchivioMusicale.h"
#include <algorithm>
#include <stack>
#include <string>
#include <unordered_map>
#include <vector>

struct ArtistTotals
{
    std::string artist;
    int records;
    int amount;
};

struct SameArtist
{
    std::string wanted;
    bool operator()(const ArtistTotals &t) const { return t.artist == wanted; }
};

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    std::list<ArtistTotals> totals;
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
    {
        std::list<ArtistTotals>::iterator hit = std::find_if(totals.begin(), totals.end(), SameArtist{it->getAutore()});
        if (hit != totals.end())
        {
            hit->amount += it->getPrezzo();
            ++hit->records;
        }
        else
            totals.push_back(ArtistTotals{it->getAutore(), 1, it->getPrezzo()});
    }
    std::list<ArtistTotals>::const_iterator winner = totals.begin();
    for (std::list<ArtistTotals>::const_iterator t = totals.begin(); t != totals.end(); ++t)
        if (t->records > winner->records)
            winner = t;
    return winner->amount;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::list<int> sorted;
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
        sorted.push_back(it->getPrezzo());
    sorted.sort();
    std::list<int>::const_iterator m = sorted.begin();
    for (int left = (int)sorted.size() / 2; left > 0; --left)
        ++m;
    return *m;
}

namespace {

typedef std::unordered_map<std::string, int> NameIds;

int idForName(NameIds &ids, const std::string &name)
{
    NameIds::iterator found = ids.find(name);
    if (found != ids.end())
        return found->second;
    const int fresh = (int)ids.size();
    ids[name] = fresh;
    return fresh;
}

std::vector<std::vector<int>> buildSuccessorLists(const std::list<Album> &albums, NameIds &ids)
{
    std::vector<std::vector<int>> successors;
    for (const Album &album : albums)
    {
        const int from = idForName(ids, album.getTitolo());
        const int to = idForName(ids, album.getCollegamentoA());
        if ((int)successors.size() < (int)ids.size())
            successors.resize(ids.size());
        successors[from].push_back(to);
    }
    return successors;
}

bool isMarked(const std::vector<char> &marks, int id) { return marks[id] != 0; }

void mark(std::vector<char> &marks, int id) { marks[id] = 1; }

int countMarks(const std::vector<char> &marks) { return (int)std::count(marks.begin(), marks.end(), 1); }

int reachableIds(const std::vector<std::vector<int>> &successors, int start)
{
    std::vector<char> marks(successors.size(), 0);
    std::stack<int> pending;
    pending.push(start);
    while (!pending.empty())
    {
        const int id = pending.top();
        pending.pop();
        for (int next : successors[id])
        {
            if (isMarked(marks, next))
                continue;
            mark(marks, next);
            pending.push(next);
        }
    }
    return countMarks(marks);
}

} // namespace

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    NameIds ids;
    const std::vector<std::vector<int>> successors = buildSuccessorLists(content, ids);
    int largest = -1;
    for (int id = 0; id < (int)successors.size(); ++id)
    {
        if (successors[id].empty())
            continue;
        const int size = reachableIds(successors, id);
        if (size > largest)
            largest = size;
    }
    return largest;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    NameIds ids;
    const std::vector<std::vector<int>> successors = buildSuccessorLists(content, ids);
    return reachableIds(successors, idForName(ids, content.front().getTitolo()));
}
