/*
 * Finds the leading author through a map of list positions, the middle price through a sorted
 * copy, and link reach through sets of titles that grow recursively. The link queries differ only
 * in their starting titles: one tries them all and keeps the largest result, the other uses the
 * first album. An empty list gives -1.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.size() == 0) {
        return -1;
    }
    std::map<std::string, std::vector<int>> where;  // author -> positions in the list
    std::vector<Album> v(content.begin(), content.end());
    for (int i = 0; i < (int) v.size(); i++) {
        where[v[i].getAutore()].push_back(i);
    }
    std::string leader = v[0].getAutore();
    for (std::map<std::string, std::vector<int>>::iterator e = where.begin(); e != where.end(); ++e) {
        const std::vector<int>& mine = e->second;
        // leader is always a key already in the map, so this lookup adds no entry while the loop
        // is iterating.
        const std::vector<int>& theirs = where[leader];
        // Positions were appended in ascending order, so element 0 is the author's first album.
        // Positions {1, 4} lose to {0, 3}: the sizes match, but 1 is not below 0.
        if (mine.size() > theirs.size() || (mine.size() == theirs.size() && mine[0] < theirs[0])) {
            leader = e->first;
        }
    }
    int total = 0;
    for (int i : where[leader]) {
        total += v[i].getPrezzo();
    }
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.size() == 0) {
        return -1;
    }
    std::vector<Album> v(content.begin(), content.end());
    std::sort(v.begin(), v.end(), [](const Album& a, const Album& b) {
        if (a.getPrezzo() == b.getPrezzo()) {
            // Orders equal prices by type; the price returned from the middle is the same with or
            // without it.
            return a.getTipo() < b.getTipo();
        }
        return a.getPrezzo() < b.getPrezzo();
    });
    return v[v.size() / 2].getPrezzo();
}

// Nothing here touches the list it reads.
typedef std::set<std::string> Group;

// the titles that the titles in `group` link to, one link further
static Group linkedFrom(const std::list<Album>& archive, const Group& group) {
    Group result;
    for (std::list<Album>::const_iterator it = archive.begin(); it != archive.end(); ++it) {
        if (group.find(it->getTitolo()) != group.end()) {
            result.insert(it->getCollegamentoA());
        }
    }
    return result;
}

// keeps adding one more step until the group stops growing
static Group grow(const std::list<Album>& archive, const Group& group) {
    Group bigger = group;
    const Group step = linkedFrom(archive, group);
    bigger.insert(step.begin(), step.end());
    // Since bigger contains all of group, equal sizes mean the step found nothing new, and this
    // ends the recursion even when links form a cycle.
    if (bigger.size() == group.size()) {
        return group;
    }
    return grow(archive, bigger);
}

static int reachableCount(const std::list<Album>& archive, const std::string& from) {
    // Growth begins at the titles that from links to, so from itself is counted only if a link
    // leads back to it.
    return static_cast<int>(grow(archive, linkedFrom(archive, Group{from})).size());
}

int ArchivioMusicale::metodo3() {
    if (content.size() == 0) {
        return -1;
    }
    // Collects each title once, so albums with the same title do not repeat the search.
    Group starts;
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it) {
        starts.insert(it->getTitolo());
    }
    int widest = 0;
    for (Group::const_iterator s = starts.begin(); s != starts.end(); ++s) {
        widest = std::max(widest, reachableCount(content, *s));
    }
    return widest;
}

int ArchivioMusicale::metodo4() {
    if (content.size() == 0) {
        return -1;
    }
    return reachableCount(content, content.front().getTitolo());
}
