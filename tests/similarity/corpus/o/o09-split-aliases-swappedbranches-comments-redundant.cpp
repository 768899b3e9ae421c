/*
 * Indexes albums by title and counts the titles reachable through links, with assertions checking
 * the expected sizes along the way. Groups files each album through add, enqueueGroup puts a whole
 * group into the queue, and bfs repeats that for every group it enters for the first time. metodo3
 * compares the walks from all groups and metodo4 uses the one from the first album. metodo1 and
 * metodo2 build their own tally and min-heap instead. Each metodo handles an empty list before
 * anything reads the first element.
 */
#include "ArchivioMusicale.h"

#include <cassert>
#include <functional>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

namespace {

typedef std::vector<int> AlbumIds;
typedef std::map<std::string, int> GroupIndex;
typedef std::pair<int, int> CountAndTotal;

// albums are numbered 0..n-1; albums sharing a title form one group
struct Groups {
    std::vector<std::string> link;
    AlbumIds groupOfAlbum;
    std::vector<AlbumIds> members;
    GroupIndex groupOfTitle;

    explicit Groups(const std::list<Album>& albums) {
        for (const Album& a : albums) add(a);
        assert(link.size() == albums.size());
    }

    // Must run in list order, once per album: link.size() on entry is the number the album
    // receives, so link may only grow at the end.
    void add(const Album& a) {
        GroupIndex::iterator g = groupOfTitle.find(a.getTitolo());
        if (g != groupOfTitle.end()) {
            members[g->second].push_back((int)link.size());
        } else {
            g = groupOfTitle.insert(std::make_pair(a.getTitolo(), (int)members.size())).first;
            // The parentheses build a one-element list holding the album number; braces would make
            // a list of two values, 1 and the number.
            members.push_back(AlbumIds(1, (int)link.size()));
        }
        groupOfAlbum.push_back(g->second);
        link.push_back(a.getCollegamentoA());
    }
};

void enqueueGroup(const Groups& gr, int group, std::queue<int>& q) {
    for (int album : gr.members[group]) q.push(album);
}

int bfs(const Groups& gr, int startGroup) {
    // Marks groups reached by a link, not the start itself. If A links only to B and B to A, a
    // start at A gives 2; without the link back it gives 1.
    std::vector<bool> entered(gr.members.size(), false);
    std::set<std::string> dangling;  // links to titles absent from the archive
    int groupsReached = 0;
    std::string log;
    std::queue<int> q;
    enqueueGroup(gr, startGroup, q);
    while (!q.empty()) {
        int album = q.front();
        q.pop();
        log += gr.link[album];
        GroupIndex::const_iterator g = gr.groupOfTitle.find(gr.link[album]);
        if (g != gr.groupOfTitle.end()) {
            if (entered[g->second]) continue;
            entered[g->second] = true;
            groupsReached++;
            enqueueGroup(gr, g->second, q);
        } else {
            // A set, since several albums may link to the same absent title, which should count
            // once.
            dangling.insert(gr.link[album]);
        }
    }
    // Holds because `entered` lets each group be counted once at most.
    assert(groupsReached <= (int)gr.members.size());
    return groupsReached + (int)dangling.size();
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::map<std::string, CountAndTotal> tally;
    for (const Album& a : content) {
        // operator[] creates a missing author as (0, 0), so the first album needs no special case.
        CountAndTotal& t = tally[a.getAutore()];
        t.first++;
        t.second += a.getPrezzo();
    }
    // scanning in list order keeps the earliest author on a tie
    const CountAndTotal* chosen = &tally[content.front().getAutore()];
    for (const Album& a : content) {
        const CountAndTotal& t = tally[a.getAutore()];
        if (t.first <= chosen->first) continue;
        chosen = &t;
    }
    assert(chosen->first >= 1);
    return chosen->second;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::priority_queue<int, std::vector<int>, std::greater<int>> cheapest;
    for (const Album& a : content) cheapest.push(a.getPrezzo());
    // Removes size / 2 prices, fewer than there are for any non-empty list, so one is left to
    // read; one album means no pops.
    for (std::size_t k = content.size() / 2; k > 0; k--) cheapest.pop();
    assert(!cheapest.empty());
    return cheapest.top();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Groups gr(content);
    int record = -1;
    for (std::size_t g = 0; g < gr.members.size(); g++) {
        int r = bfs(gr, (int)g);
        if (r > record) record = r;
    }
    return record;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Groups gr(content);
    return bfs(gr, gr.groupOfAlbum[0]);
}
