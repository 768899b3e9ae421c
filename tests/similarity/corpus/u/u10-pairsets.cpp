/*
 * Answers four queries about the album list with sets of pairs, where begin() and lower_bound take
 * the place of sorting and searching by hand. First positions and counts are gathered before
 * authors are ranked and the winner's prices summed. Links are stored once per title and target,
 * and reachFrom expands a frontier over them, from each title in metodo3 and from the first
 * album's in metodo4. Empty lists give -1.
 */
#include "ArchivioMusicale.h"
#include <set>
#include <string>
#include <utility>

using namespace std;

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // (author, index of its first album)
    set<pair<string, int>> firstSeen;
    int idx = 0;
    for (auto& a : content) {
        auto f = firstSeen.lower_bound(make_pair(a.getAutore(), -1));
        // insert alone wouldn't suffice: a later album has a different index and would become a
        // second entry for the same author.
        if (f == firstSeen.end() || f->first != a.getAutore()) firstSeen.insert(make_pair(a.getAutore(), idx));
        idx++;
    }
    // order authors by (-count, first index): begin() is the winner
    multiset<string> all;
    for (auto& a : content) all.insert(a.getAutore());
    set<pair<int, int>> ranking;
    for (auto& fs : firstSeen) ranking.insert(make_pair(-(int)all.count(fs.first), fs.second));
    int winnerIndex = ranking.begin()->second;
    string winner;
    idx = 0;
    for (auto& a : content) {
        if (idx == winnerIndex) winner = a.getAutore();
        idx++;
    }
    int sum = 0;
    for (auto& a : content)
        if (a.getAutore() == winner) sum += a.getPrezzo();
    return sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // (price, index) keeps duplicates apart
    set<pair<int, int>> ordered;
    int idx = 0;
    for (auto& a : content) ordered.insert(make_pair(a.getPrezzo(), idx++));
    auto it = ordered.begin();
    // n/2 steps from the first element stay inside a set of n elements, so the iterator can be
    // dereferenced.
    for (size_t k = 0; k < content.size() / 2; k++) ++it;
    return it->first;
}

static int reachFrom(const set<pair<string, string>>& links, const string& s) {
    set<string> got;
    set<string> frontier;
    frontier.insert(s);
    while (!frontier.empty()) {
        string t = *frontier.begin();
        frontier.erase(frontier.begin());
        for (auto l = links.lower_bound(make_pair(t, string())); l != links.end() && l->first == t; ++l) {
            // The test is against got, not frontier, because titles leave frontier once taken;
            // checking frontier would loop forever on a cycle.
            if (got.find(l->second) == got.end()) {
                got.insert(l->second);
                frontier.insert(l->second);
            }
        }
    }
    return (int)got.size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    set<pair<string, string>> links;
    set<string> starts;
    for (auto& a : content) {
        links.insert(make_pair(a.getTitolo(), a.getCollegamentoA()));
        starts.insert(a.getTitolo());
    }
    int m = -1;
    for (auto& s : starts) {
        int r = reachFrom(links, s);
        if (r > m) m = r;
    }
    return m;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    set<pair<string, string>> links;
    for (auto& a : content) links.insert(make_pair(a.getTitolo(), a.getCollegamentoA()));
    return reachFrom(links, content.begin()->getTitolo());
}
