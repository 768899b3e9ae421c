/*
 * Answers the author and price queries by ordering copies of the data, and the link queries by two
 * different walks. The search for the largest count builds a title-to-links map and visits it
 * recursively, while the count for the first album rescans the list for each title in a growing
 * queue. Both walks leave the start uncounted unless some link returns to it, and each query gives
 * -1 on an empty list.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace std;

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    map<string, int> howMany;
    for (list<Album>::iterator a = content.begin(); a != content.end(); ++a)
        howMany[a->getAutore()]++;
    // stable sort by number of albums of the author, most first: among equal
    // counts the list order stays, so the front is the earliest such album
    vector<Album> ranked(content.begin(), content.end());
    // The lambda only reads `howMany`, but needs a reference to non-const because operator[] is
    // not a const member.
    stable_sort(ranked.begin(), ranked.end(), [&howMany](const Album &x, const Album &y) {
        return howMany[x.getAutore()] > howMany[y.getAutore()];
    });
    string winner = ranked.front().getAutore();
    int total = 0;
    // Albums of tied authors can stay interleaved, as in A, B, A, B, so the whole vector is
    // scanned and not just a leading run.
    for (vector<Album>::iterator a = ranked.begin(); a != ranked.end(); ++a)
        if (a->getAutore() == winner)
            total += a->getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    vector<int> v;
    for (list<Album>::iterator a = content.begin(); a != content.end(); ++a)
        v.push_back(a->getPrezzo());
    // selection sort, only up to the middle position
    size_t mid = v.size() / 2;
    // After pass i the first i + 1 slots hold the smallest prices in order, so later passes cannot
    // change v[mid]. For 9, 3, 7, 5 the passes give 3 9 7 5, then 3 5 7 9, and v[2] is 7.
    for (size_t i = 0; i <= mid; i++) {
        size_t m = i;
        for (size_t j = i + 1; j < v.size(); j++)
            if (v[j] < v[m])
                m = j;
        swap(v[i], v[m]);
    }
    return v[mid];
}

using LinkMap = map<string, vector<string>>;

static LinkMap buildLinks(list<Album> &lst)
{
    LinkMap links;
    for (list<Album>::iterator a = lst.begin(); a != lst.end(); ++a)
        links[a->getTitolo()].push_back(a->getCollegamentoA());
    return links;
}

// recursive visit, marks each title the first time it is met
static void explore(const LinkMap &links, const string &title, set<string> &marked)
{
    LinkMap::const_iterator found = links.find(title);
    if (found == links.end())
        return;
    for (vector<string>::const_iterator t = found->second.begin(); t != found->second.end(); ++t) {
        if (marked.count(*t))
            continue;
        // The mark must come before the recursive call, or two titles linking to each other would
        // recurse without end.
        marked.insert(*t);
        explore(links, *t, marked);
    }
}

static int countFrom(const LinkMap &links, const string &from)
{
    set<string> marked;
    explore(links, from, marked);
    return (int)marked.size();
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    LinkMap links = buildLinks(content);
    int most = 0;
    for (LinkMap::iterator t = links.begin(); t != links.end(); ++t) {
        int n = countFrom(links, t->first);
        if (n > most)
            most = n;
    }
    return most;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    // reached titles kept sorted, so looking one up is a binary search
    vector<string> reached;
    vector<string> frontier(1, content.front().getTitolo());
    size_t next = 0;
    while (next < frontier.size()) {
        // The title is copied and the position kept as an index because push_back below may
        // reallocate `frontier`.
        string t = frontier[next++];
        for (list<Album>::iterator a = content.begin(); a != content.end(); ++a) {
            if (a->getTitolo() != t)
                continue;
            string l = a->getCollegamentoA();
            // One search serves twice: it finds an equal title if present, and otherwise the place
            // where inserting keeps `reached` sorted.
            vector<string>::iterator pos = lower_bound(reached.begin(), reached.end(), l);
            if (pos != reached.end() && *pos == l)
                continue;
            reached.insert(pos, l);
            frontier.push_back(l);
        }
    }
    return (int)reached.size();
}
