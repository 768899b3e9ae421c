/*
 * Answers the four archive queries with a different structure for each: a table of totals per
 * author, a bubble-sorted list of prices, a queue-based search from each album, and a recursive
 * search from the first one. Both searches count distinct link targets and leave out the starting
 * title unless a link returns to it. None of the methods changes content; they work on copies or
 * read it in place, and return -1 when it is empty.
 */
#include "ArchivioMusicale.h"

#include <queue>
#include <set>
#include <string>
#include <vector>

using namespace std;

// One row per distinct author, holding the number of albums and the sum of their prices.
struct Singer {
    string name;
    int records = 0;
    int cash = 0;
};

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    vector<Singer> table;  // in order of first album
    for (const Album& a : content) {
        size_t k = 0;
        while (k < table.size() && table[k].name != a.getAutore()) k++;
        // k equal to the size means the author was not found, and after push_back the same k is
        // the index of the new row.
        if (k == table.size()) {
            table.push_back(Singer());
            table[k].name = a.getAutore();
        }
        table[k].records++;
        table[k].cash += a.getPrezzo();
    }
    size_t best = 0;
    // Rows follow first appearance, so the strict > gives a tie to the author who appears first.
    for (size_t k = 1; k < table.size(); k++)
        if (table[k].records > table[best].records) best = k;
    return table[best].cash;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    list<int> prices;
    for (const Album& a : content) prices.push_back(a.getPrezzo());
    // bubble sort on the list, swapping neighbours through iterators
    for (size_t pass = 0; pass < prices.size(); pass++) {
        auto left = prices.begin();
        // next(left) is valid because the list has at least one price.
        auto right = next(left);
        while (right != prices.end()) {
            // Each pass carries the largest unsettled price to the back: 3, 1, 2 becomes 1, 2, 3
            // after one pass.
            if (*right < *left) swap(*left, *right);
            ++left;
            ++right;
        }
    }
    auto it = prices.begin();
    advance(it, prices.size() / 2);
    return *it;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    vector<Album> v(content.begin(), content.end());
    // Starting at 0 is enough, since a start always reaches at least its own album's link.
    int best = 0;
    for (size_t s = 0; s < v.size(); s++) {
        set<string> got;
        queue<string> q;
        q.push(v[s].getTitolo());
        while (!q.empty()) {
            string t = q.front();
            q.pop();
            for (size_t i = 0; i < v.size(); i++) {
                if (v[i].getTitolo() == t && !got.count(v[i].getCollegamentoA())) {
                    got.insert(v[i].getCollegamentoA());
                    q.push(v[i].getCollegamentoA());
                }
            }
        }
        if ((int)got.size() > best) best = got.size();
    }
    return best;
}

// recursive: every album with this name sends us on along its link
static void goDeeper(const list<Album>& all, const string& name, vector<string>& met) {
    for (list<Album>::const_iterator p = all.begin(); p != all.end(); ++p) {
        if (p->getTitolo() == name) {
            // dest is a local copy, so the reference passed down stays valid while met grows.
            string dest = p->getCollegamentoA();
            bool known = false;
            for (const string& m : met)
                if (m == dest) known = true;
            if (!known) {
                // Must come before the recursive call; otherwise a cycle of links would recurse
                // without end.
                met.push_back(dest);
                goDeeper(all, dest, met);
            }
        }
    }
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    vector<string> met;
    goDeeper(content, content.front().getTitolo(), met);
    return met.size();
}
