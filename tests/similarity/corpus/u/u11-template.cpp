/*
 * Phrases each query as scans of the list with a filter and an action, some nested in others.
 * metodo1 counts albums per candidate author and then totals the winner's prices; metodo2 finds
 * the middle price by counting, without sorting. linksReached follows links breadth first, and
 * metodo3 calls it for the title of each album, metodo4 just for the first. Empty lists are
 * answered with -1 before scanning.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>

// One generic scan used by every query: calls visit(album) for each album of
// the list that satisfies keep(album) and returns how many were visited.
template <typename Keep, typename Visit>
int scanAlbums(const std::list<Album>& albums, Keep keep, Visit visit) {
    int visited = 0;
    for (std::list<Album>::const_iterator cur = albums.begin(); cur != albums.end(); ++cur) {
        if (keep(*cur)) {
            visit(*cur);
            visited++;
        }
    }
    return visited;
}

static bool always(const Album&) { return true; }

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::string champion;
    int championAlbums = -1;
    scanAlbums(content, always, [&](const Album& candidate) {
        const std::string who = candidate.getAutore();
        int mine = scanAlbums(content, [&who](const Album& x) { return x.getAutore() == who; },
                              [](const Album&) {});
        // Strictly greater, so equal counts leave the author who appears first in the list.
        if (mine > championAlbums) {
            championAlbums = mine;
            champion = who;
        }
    });
    int money = 0;
    scanAlbums(content, [&champion](const Album& x) { return x.getAutore() == champion; },
               [&money](const Album& x) { money += x.getPrezzo(); });
    return money;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    int half = (int)content.size() / 2;
    int answer = -1;
    // the answer is the smallest price p with more than n/2 prices <= p
    scanAlbums(content, always, [&](const Album& candidate) {
        int p = candidate.getPrezzo();
        int notAbove = scanAlbums(content, [p](const Album& x) { return x.getPrezzo() <= p; },
                                  [](const Album&) {});
        // Duplicates count together: for 4, 4, 7, 1 half is 2, price 4 has three prices at or
        // below it and 1 has only one, so the answer is 4. The highest price passes with all n, so
        // a candidate is found.
        if (notAbove > half && (answer == -1 || p < answer)) answer = p;
    });
    return answer;
}

static int linksReached(const std::list<Album>& albums, const std::string& origin) {
    std::vector<std::string> known;
    std::size_t next = 0;
    std::vector<std::string> queue{origin};
    // queue grows during the loop; next marks the first title not yet expanded, and the walk ends
    // once it catches up.
    while (next < queue.size()) {
        std::string here = queue[next++];
        scanAlbums(albums, [&here](const Album& x) { return x.getTitolo() == here; },
                   [&](const Album& x) {
                       std::string to = x.getCollegamentoA();
                       int already = 0;
                       for (const std::string& k : known) already += (k == to);
                       // known stays free of duplicates, so its size is the number of distinct
                       // targets; origin is absent unless a link points back to it.
                       if (already == 0) {
                           known.push_back(to);
                           queue.push_back(to);
                       }
                   });
    }
    return (int)known.size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    int widest = -1;
    scanAlbums(content, always, [&](const Album& x) {
        int r = linksReached(content, x.getTitolo());
        if (r > widest) widest = r;
    });
    return widest;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return linksReached(content, content.front().getTitolo());
}
