/*
 * Works out four integer results from content with ordered maps and iterator loops, giving -1 for
 * an empty list. Author totals and price counts are gathered in one pass and then searched for the
 * answer. For links, buildLinks turns the list into a title index that reachableFrom walks; one
 * query tries each title as a start and keeps the largest count, the other starts only from the
 * first album.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

namespace {

// title -> every link leaving an album with that title (titles may repeat)
std::map<std::string, std::vector<std::string>> buildLinks(const std::list<Album>& albums) {
    std::map<std::string, std::vector<std::string>> links;
    for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it) {
        links[it->getTitolo()].push_back(it->getCollegamentoA());
    }
    return links;
}

// Breadth-first walk; the start enters the set only if a link leads back.
int reachableFrom(const std::map<std::string, std::vector<std::string>>& links,
                  const std::string& start) {
    std::set<std::string> seen;
    std::queue<std::string> frontier;
    frontier.push(start);
    while (!frontier.empty()) {
        std::string title = frontier.front();
        frontier.pop();
        // The map is const, so the lookup uses find; operator[] would have to insert missing keys.
        // A title with no entry has no outgoing links, but it was already counted when it entered
        // seen.
        auto found = links.find(title);
        if (found == links.end()) {
            continue;
        }
        for (std::vector<std::string>::const_iterator next = found->second.begin();
             next != found->second.end(); ++next) {
            // insert reports true only for a new title, so each one is queued from here at most
            // once and cyclic links can't keep the loop running.
            if (seen.insert(*next).second) {
                frontier.push(*next);
            }
        }
    }
    return static_cast<int>(seen.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    std::map<std::string, int> albumsBy;
    std::map<std::string, int> totalBy;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        ++albumsBy[it->getAutore()];
        totalBy[it->getAutore()] += it->getPrezzo();
    }
    // list order decides ties: only a strictly larger count replaces the leader
    std::string leader;
    // Zero is low enough to start from, since each listed author has a count of at least 1 and the
    // first album therefore always sets leader.
    int best = 0;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        int count = albumsBy[it->getAutore()];
        if (count > best) {
            best = count;
            leader = it->getAutore();
        }
    }
    return totalBy[leader];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    // price -> how many albums have it; walk the map in order up to n/2
    std::map<int, int> histogram;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        ++histogram[it->getPrezzo()];
    }
    int position = static_cast<int>(content.size()) / 2;
    for (std::map<int, int>::iterator entry = histogram.begin(); entry != histogram.end();
         ++entry) {
        // position is the offset left inside the remaining sorted prices. For 5, 8, 8, 9 it starts
        // at 2; the single 5 lowers it to 1, which is below the count of 2 for 8, so 8 is
        // returned.
        if (position < entry->second) {
            return entry->first;
        }
        position -= entry->second;
    }
    // Not reached for a non-empty list: the counts add up to n, and n/2 is less than n.
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    auto links = buildLinks(content);
    int best = 0;
    for (auto entry = links.begin(); entry != links.end(); ++entry) {
        int size = reachableFrom(links, entry->first);
        if (size > best) {
            best = size;
        }
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    // The temporary map lives until the full return expression is done, so the reference
    // reachableFrom holds stays valid during the walk.
    return reachableFrom(buildLinks(content), content.front().getTitolo());
}
