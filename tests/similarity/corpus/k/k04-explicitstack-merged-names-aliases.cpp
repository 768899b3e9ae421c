/*
 * Answers the spending, median and link questions by building lookup tables first instead of
 * rescanning the list. Author and price totals go into maps, and makeTable groups link targets by
 * title for reachableFrom, which walks them with an explicit stack. An empty list gives -1.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <set>
#include <stack>
#include <string>
#include <vector>

using namespace std;

using Counter = map<string, int>;
using LinkTable = map<string, vector<string>>;
using TitleSet = set<string>;

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;

    Counter records;
    Counter paid;
    for (auto& rec : content) {
        records[rec.getAutore()] += 1;
        paid[rec.getAutore()] += rec.getPrezzo();
    }

    // list order: an author seen earlier keeps the lead on a tie
    string leader = content.front().getAutore();
    for (auto& rec : content) {
        if (records[rec.getAutore()] > records[leader])
            leader = rec.getAutore();
    }
    return paid[leader];
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;

    map<int, int> perPrice;
    for (auto& rec : content)
        perPrice[rec.getPrezzo()]++;

    // Position of the upper median in sorted order. With prices 5, 5, 9, 9 it is 2; seen goes 2,
    // then 4, and the first value above 2 picks 9.
    int target = content.size() / 2;
    int seen = 0;
    for (auto& bucket : perPrice) {
        seen += bucket.second;
        if (seen > target)
            return bucket.first;
    }
    // Not reached for a non-empty list: seen ends at the list size, which is greater than half of
    // it.
    return -1;
}

static LinkTable makeTable(const list<Album>& recs) {
    LinkTable table;
    for (auto& rec : recs)
        table[rec.getTitolo()].push_back(rec.getCollegamentoA());
    return table;
}

// depth first without recursion: the stack holds titles still to open
static int reachableFrom(const LinkTable& table, const string& origin) {
    TitleSet got;
    stack<string> open;
    open.push(origin);
    while (!open.empty()) {
        // Copied before pop, which destroys the top element.
        string here = open.top();
        open.pop();
        auto row = table.find(here);
        // A title with no row is a link target without an album; it is counted but leads nowhere.
        if (row == table.end())
            continue;
        for (auto& there : row->second) {
            // Insert reports whether the title is new, so a cycle cannot push it again.
            if (got.insert(there).second)
                open.push(there);
        }
    }
    return got.size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;

    LinkTable table = makeTable(content);
    int most = 0;
    // Albums sharing a title share a row, so each distinct title is tried once.
    for (auto& row : table) {
        int k = reachableFrom(table, row.first);
        if (k > most)
            most = k;
    }
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return reachableFrom(makeTable(content), content.front().getTitolo());
}
