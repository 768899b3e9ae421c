/*
 * Derives the author, median and link figures from maps filled in one pass over the list. For the
 * link figures, buildLinks makes the title table, reachCount owns the set of found titles, and dfs
 * fills that set recursively. An empty list gives -1.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace std;

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;

    map<string, int> albumsPer;
    map<string, int> spentOn;
    for (auto& album : content) {
        albumsPer[album.getAutore()] += 1;
        spentOn[album.getAutore()] += album.getPrezzo();
    }

    // walk in list order so that on a tie the earliest author stays
    string top = content.front().getAutore();
    for (auto& album : content) {
        // A tie leaves top alone; the strict test is what makes the list order decide.
        if (albumsPer[album.getAutore()] > albumsPer[top])
            top = album.getAutore();
    }
    return spentOn[top];
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;

    map<int, int> howMany; // price -> albums at that price, kept sorted by price
    for (auto& album : content)
        howMany[album.getPrezzo()]++;

    // Rank of the upper median, counted from zero. Prices 2, 2, 2, 10 give 2; the first entry
    // alone brings passed to 3, so the result is 2.
    int wanted = content.size() / 2;
    int passed = 0;
    for (auto& entry : howMany) {
        passed += entry.second;
        if (passed > wanted)
            return entry.first;
    }
    return -1;
}

static map<string, vector<string>> buildLinks(const list<Album>& albums) {
    map<string, vector<string>> links;
    // Appending keeps the links of albums that share a title instead of overwriting them.
    for (auto& album : albums)
        links[album.getTitolo()].push_back(album.getCollegamentoA());
    return links;
}

static void dfs(const map<string, vector<string>>& links, const string& from, set<string>& reached) {
    auto found = links.find(from);
    // Reached for a link target that no album has as its title. It is already in the set, so it
    // still counts.
    if (found == links.end())
        return;
    for (auto& to : found->second) {
        // Recursing on newly inserted titles alone bounds the depth by the number of distinct
        // targets and ends cycles.
        if (reached.insert(to).second)
            dfs(links, to, reached);
    }
}

static int reachCount(const map<string, vector<string>>& links, const string& from) {
    set<string> reached;
    // The start is passed without being inserted, so A linking to A gives 1 and A linking to B
    // alone also gives 1.
    dfs(links, from, reached);
    return reached.size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;

    map<string, vector<string>> links = buildLinks(content);
    int best = 0;
    for (auto& entry : links) {
        int n = reachCount(links, entry.first);
        if (n > best)
            best = n;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    // The temporary map lives until the call returns, so the reference taken by reachCount stays
    // valid.
    return reachCount(buildLinks(content), content.front().getTitolo());
}
