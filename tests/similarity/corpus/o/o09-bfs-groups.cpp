/*
 * Turns the album list into title groups and walks their links breadth first to count reachable
 * titles. Groups gives each album a number and each distinct title a group, and bfs goes from an
 * album's link to the group of that title. metodo3 runs the walk from every group and keeps the
 * largest result, while metodo4 runs it once from the first album's group. metodo1 and metodo2
 * need no groups: they tally authors and pick the middle price.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

namespace {

// The albums numbered in list order, grouped by title before any walk.
struct Groups {
    std::vector<std::string> link;
    std::vector<int> groupOfAlbum;
    std::vector<std::vector<int>> members;
    std::map<std::string, int> groupOfTitle;

    explicit Groups(const std::list<Album>& albums) {
        for (const Album& a : albums) {
            std::map<std::string, int>::iterator g = groupOfTitle.find(a.getTitolo());
            if (g == groupOfTitle.end()) {
                g = groupOfTitle.insert(std::make_pair(a.getTitolo(), (int)members.size())).first;
                members.push_back(std::vector<int>());
            }
            // link.size() is the number of the current album only because its own link is appended
            // last; link and groupOfAlbum stay parallel, indexed by that number.
            members[g->second].push_back((int)link.size());
            groupOfAlbum.push_back(g->second);
            link.push_back(a.getCollegamentoA());
        }
    }
};

int bfs(const Groups& gr, int startGroup) {
    // The start group isn't marked, so it counts only if a link leads back to it. With A->B, A->C,
    // B->A and a start at A, the walk enters B and A and puts C in nowhere, giving 3.
    std::vector<bool> entered(gr.members.size(), false);
    std::set<std::string> nowhere;  // reached titles that no album has
    int groupsReached = 0;
    std::queue<int> q;
    for (int album : gr.members[startGroup]) q.push(album);
    while (!q.empty()) {
        int album = q.front();
        q.pop();
        std::map<std::string, int>::const_iterator g = gr.groupOfTitle.find(gr.link[album]);
        if (g == gr.groupOfTitle.end()) {
            nowhere.insert(gr.link[album]);
        } else if (!entered[g->second]) {
            entered[g->second] = true;
            groupsReached++;
            for (int next : gr.members[g->second]) q.push(next);
        }
    }
    return groupsReached + (int)nowhere.size();
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // author -> (albums, total price)
    std::map<std::string, std::pair<int, int>> tally;
    for (const Album& a : content) {
        std::pair<int, int>& t = tally[a.getAutore()];
        t.first++;
        t.second += a.getPrezzo();
    }
    const std::pair<int, int>* chosen = &tally[content.front().getAutore()];
    for (const Album& a : content) {
        // Each author already has an entry, so this lookup inserts nothing; `chosen` stays valid
        // because map elements don't move.
        const std::pair<int, int>& t = tally[a.getAutore()];
        if (t.first > chosen->first) chosen = &t;
    }
    return chosen->second;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::priority_queue<int, std::vector<int>, std::greater<int>> cheapest;
    for (const Album& a : content) cheapest.push(a.getPrezzo());
    // Dropping the size / 2 smallest prices leaves the middle one on top, the upper of the two for
    // an even count: 10 20 30 40 gives 30.
    for (std::size_t k = content.size() / 2; k > 0; k--) cheapest.pop();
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
