/*
 * Gathers totals per author, counts per price and links per title in maps, then reads the answers
 * from them. Both reach methods build the link map with buildLinks and pass it to reachCount,
 * whose local lambda visits titles depth first. An empty list gives -1.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace std;

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;

    map<string, int> spentOn;
    map<string, int> albumsPer;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        spentOn[it->getAutore()] += it->getPrezzo();
        albumsPer[it->getAutore()] += 1;
    }

    /* first album's author first, replaced only by a strictly bigger count */
    string top = content.front().getAutore();
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        // Both lookups hit keys filled by the loop above, so operator[] adds nothing here.
        if (albumsPer[it->getAutore()] > albumsPer[top])
            top = it->getAutore();
    }
    return spentOn[top];
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;

    // Zero-based rank of the upper median. For prices 8, 3, 8 it is 1; the walk passes 3 with a
    // total of 1, which is not above 1, then reaches 3 at price 8.
    int wanted = content.size() / 2;
    map<int, int> howMany; /* ordered by price, so a walk is a sorted walk */
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        howMany[it->getPrezzo()]++;

    int passed = 0;
    for (map<int, int>::iterator e = howMany.begin(); e != howMany.end(); ++e) {
        passed += e->second;
        if (passed > wanted)
            return e->first;
    }
    // The running total ends at the list size, above wanted, so a non-empty list returns inside
    // the loop.
    return -1;
}

static int reachCount(const map<string, vector<string>>& links, const string& from) {
    // Shared by reference with nested calls of the lambda below. The lambda also captures its own
    // name, which is why it has an explicit std::function type: one declared with auto could not
    // refer to itself.
    set<string> reached;
    /* recursive visit kept inside the count */
    function<void(const string&)> dfs = [&](const string& node) {
        map<string, vector<string>>::const_iterator found = links.find(node);
        if (found == links.end())
            return;
        for (vector<string>::const_iterator to = found->second.begin(); to != found->second.end(); ++to) {
            // The title is marked before descending into it; marking it afterwards would let a
            // cycle recurse without end.
            if (reached.insert(*to).second)
                dfs(*to);
        }
    };
    // The start is not inserted first, so it is counted only if some visited title links to it.
    dfs(from);
    return reached.size();
}

static map<string, vector<string>> buildLinks(const list<Album>& albums) {
    map<string, vector<string>> links;
    for (list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it)
        links[it->getTitolo()].push_back(it->getCollegamentoA());
    return links;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return reachCount(buildLinks(content), content.front().getTitolo());
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;

    int best = 0;
    map<string, vector<string>> links = buildLinks(content);
    // Keys are distinct titles, so albums with equal titles cost one walk, not several.
    for (map<string, vector<string>>::iterator e = links.begin(); e != links.end(); ++e) {
        int n = reachCount(links, e->first);
        if (n > best)
            best = n;
    }
    return best;
}
