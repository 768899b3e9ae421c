/*
 * Answers four queries on the album list, with the list handling divided among small helpers.
 * metodo1 gets its author from leaderOf, which calls takeGroup until no names are left, then sums
 * that author's prices. metodo2 takes the middle of the sorted prices. metodo3 and metodo4 use
 * reachedFrom, which asks linksFrom for unseen targets and keeps the record of those found. Each
 * method returns -1 when there are no albums.
 */
#include "ArchivioMusicale.h"

#include <list>
#include <string>

typedef std::list<std::string> StrList;

// Moves every copy of the front author out of `pending` into a list of its own.
static StrList takeGroup(StrList& pending) {
    // pending must not be empty. The front entry matches itself, so the group has at least one
    // name and pending gets shorter on each call.
    std::string head = pending.front();
    StrList group;
    for (StrList::iterator it = pending.begin(); it != pending.end();) {
        // The step to the next node happens before the splice, since the moved node becomes part
        // of group.
        StrList::iterator here = it++;
        if (*here != head) continue;
        group.splice(group.end(), pending, here);
    }
    return group;
}

static std::string leaderOf(const std::list<Album>& albums) {
    StrList pending;
    for (const Album& a : albums) pending.push_back(a.getAutore());
    std::string leader;
    std::size_t leaderSize = 0;
    while (!pending.empty()) {
        StrList group = takeGroup(pending);
        // Groups arrive in order of first appearance, so skipping equal sizes keeps the earlier
        // author. For X, Y, Y, X both groups have two names and X stays.
        if (group.size() <= leaderSize) continue;
        leaderSize = group.size();
        leader = group.front();
    }
    return leader;
}

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        const std::string leader = leaderOf(content);
        int total = 0;
        for (const Album& a : content)
            if (a.getAutore() == leader) total += a.getPrezzo();
        return total;
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        std::list<int> prices;
        for (const Album& a : content) prices.push_back(a.getPrezzo());
        prices.sort();
        // n / 2 is below n for a non-empty list, so front() still has a price to return: three
        // prices drop one, four drop two.
        std::size_t skip = prices.size() / 2;
        while (skip-- > 0) prices.pop_front();
        return prices.front();
    }
    return -1;
}

// Returns the targets linked from t that are not yet in found, without repeats. It does not change
// found; the caller must add the result before the next call, or the same targets would come back.
static StrList linksFrom(const std::list<Album>& albums, const std::string& t, const StrList& found) {
    StrList fresh;
    for (const Album& a : albums)
        if (a.getTitolo() == t) fresh.push_back(a.getCollegamentoA());
    fresh.remove_if([&found](const std::string& s) {
        for (const std::string& f : found)
            if (f == s) return true;
        return false;
    });
    // Sorting puts equal strings side by side, which unique needs to remove them.
    fresh.sort();
    fresh.unique();
    return fresh;
}

static int reachedFrom(const std::list<Album>& albums, const std::string& start) {
    // start is placed only in frontier, so it is counted only when a link leads to it.
    StrList found;
    StrList frontier(1, start);
    while (!frontier.empty()) {
        std::string t = frontier.front();
        frontier.pop_front();
        StrList fresh = linksFrom(albums, t, found);
        // found takes copies first, then the splice moves the nodes themselves and empties fresh.
        found.insert(found.end(), fresh.begin(), fresh.end());
        frontier.splice(frontier.end(), fresh);
    }
    return static_cast<int>(found.size());
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        StrList titles;
        for (const Album& a : content) titles.push_back(a.getTitolo());
        // Sorting loses list order, which does not matter here because only the largest count is
        // returned, not its title.
        titles.sort();
        titles.unique();
        int best = 0;
        for (const std::string& t : titles) {
            int r = reachedFrom(content, t);
            if (r <= best) continue;
            best = r;
        }
        return best;
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) return reachedFrom(content, content.front().getTitolo());
    return -1;
}
