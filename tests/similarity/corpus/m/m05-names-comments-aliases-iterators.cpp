/*
 * Treats the albums as numbered records and answers each query through a lookup from a string to
 * record numbers. readAll copies the list in order, so record 0 is the first album, and a lookup
 * by artist or by name is then built where needed. metodo1 totals the leading artist's costs, and
 * metodo2 orders record numbers to find the middle cost. metodo3 and metodo4 use closureSize,
 * which follows refs in rounds until no new name appears. Each query returns -1 if there are no
 * records.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// a record of the archive, copied out of the album
struct Record {
    std::string name;
    std::string artist;
    int cost;
    int kind;
    std::string ref;
};

using Relation = std::vector<Record>;
using Lookup = std::map<std::string, std::vector<int>>;  // value -> record numbers
using Keys = std::set<std::string>;

Relation readAll(const std::list<Album>& content) {
    Relation r;
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
        r.push_back({it->getTitolo(), it->getAutore(), it->getPrezzo(), static_cast<int>(it->getTipo()),
                     it->getCollegamentoA()});
    return r;
}

Lookup lookupByArtist(const Relation& r) {
    Lookup l;
    // Numbers are added in rising order, so the front of each list is the artist's earliest
    // record; metodo1 relies on this for ties.
    for (int n = 0; n < (int)r.size(); n++) l[r[n].artist].push_back(n);
    return l;
}

Lookup lookupByName(const Relation& r) {
    Lookup l;
    for (int n = 0; n < (int)r.size(); n++) l[r[n].name].push_back(n);
    return l;
}

// the refs of all records named by one of the keys
Keys refsOf(const Relation& r, const Lookup& byName, const Keys& keys) {
    Keys result;
    for (Keys::const_iterator k = keys.begin(); k != keys.end(); ++k) {
        Lookup::const_iterator hit = byName.find(*k);
        // A ref may name no record at all; it still counts as reached but leads nowhere.
        if (hit == byName.end()) continue;
        for (std::vector<int>::const_iterator n = hit->second.begin(); n != hit->second.end(); ++n)
            result.insert(r[*n].ref);
    }
    return result;
}

// new names found in a round are the keys of the next round
int closureSize(const Relation& r, const Lookup& byName, const std::string& origin) {
    Keys all;
    Keys frontier = {origin};
    while (!frontier.empty()) {
        // Taken as a separate set, so the frontier can be cleared and refilled while the results
        // are read.
        Keys got = refsOf(r, byName, frontier);
        frontier.clear();
        // Only first-time names go on to the next round, so cycles end. With A->B, A->C and B->A
        // from A, the rounds find B and C, then A, then nothing new, giving 3.
        for (Keys::const_iterator g = got.begin(); g != got.end(); ++g)
            if (all.insert(*g).second) frontier.insert(*g);
    }
    return (int)all.size();
}

}  // namespace

int ArchivioMusicale::metodo1() {
    Relation r = readAll(content);
    if (r.empty()) return -1;
    Lookup byArtist = lookupByArtist(r);
    // most records wins; equal counts go to the artist seen earliest
    std::string top;
    int topCount = 0, topFirst = 0;
    for (Lookup::const_iterator it = byArtist.begin(); it != byArtist.end(); ++it) {
        int count = (int)it->second.size(), first = it->second.front();
        // The lookup is ordered by artist name, so list order has to be restored through the first
        // record number.
        if (count > topCount || (count == topCount && first < topFirst)) {
            top = it->first;
            topCount = count;
            topFirst = first;
        }
    }
    int money = 0;
    // `top` is a key by now, so the indexing finds its list and inserts nothing.
    const std::vector<int>& mine = byArtist[top];
    for (std::vector<int>::const_iterator n = mine.begin(); n != mine.end(); ++n) money += r[*n].cost;
    return money;
}

int ArchivioMusicale::metodo2() {
    Relation r = readAll(content);
    if (r.empty()) return -1;
    // record numbers ordered by cost, then kind; pick the one in the middle
    std::vector<int> order(r.size());
    for (int n = 0; n < (int)r.size(); n++) order[n] = n;
    // Sorts numbers rather than records. Kind decides only between equal costs, so it can change
    // which record is in the middle but not the cost returned.
    std::sort(order.begin(), order.end(), [&r](int x, int y) {
        if (r[x].cost != r[y].cost) return r[x].cost < r[y].cost;
        return r[x].kind < r[y].kind;
    });
    return r[order[r.size() / 2]].cost;
}

int ArchivioMusicale::metodo3() {
    Relation r = readAll(content);
    if (r.empty()) return -1;
    Lookup byName = lookupByName(r);
    int best = -1;
    // Walks distinct names, so a name shared by several records is tried once.
    for (Lookup::const_iterator it = byName.begin(); it != byName.end(); ++it)
        best = std::max(best, closureSize(r, byName, it->first));
    return best;
}

int ArchivioMusicale::metodo4() {
    Relation r = readAll(content);
    if (r.empty()) return -1;
    Lookup byName = lookupByName(r);
    return closureSize(r, byName, r[0].name);
}
