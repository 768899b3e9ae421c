/*
 * Answers four queries using std::list operations in place of maps, sets and vectors. metodo1
 * splits the author names into groups by moving nodes, then sums the prices of the largest group's
 * author. metodo2 sorts the prices and drops the lower half. metodo3 and metodo4 count reachable
 * titles through reachedFrom, which works through a frontier list. An empty album list gives -1.
 */
#include "ArchivioMusicale.h"

#include <list>
#include <string>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::list<std::string> pending;
    for (const Album& a : content) pending.push_back(a.getAutore());
    std::string leader;
    std::size_t leaderSize = 0;
    // move each author's entries into its own group; the group of the
    // earliest-seen author is formed first, so a strict > keeps it on ties
    while (!pending.empty()) {
        std::string head = pending.front();
        std::list<std::string> group;
        for (std::list<std::string>::iterator it = pending.begin(); it != pending.end();) {
            // The loop iterator moves on before the splice, because the spliced node then belongs
            // to group and could not lead to the next pending entry.
            std::list<std::string>::iterator here = it++;
            // The front entry always matches its own name, so pending shrinks on each outer round.
            if (*here == head) group.splice(group.end(), pending, here);
        }
        if (group.size() > leaderSize) {
            leaderSize = group.size();
            leader = head;
        }
    }
    int total = 0;
    for (const Album& a : content)
        if (a.getAutore() == leader) total += a.getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::list<int> prices;
    for (const Album& a : content) prices.push_back(a.getPrezzo());
    prices.sort();
    // Half of n, rounded down, is less than n, so one price is always left: with 10, 20, 30, 40
    // two are dropped and 30 is returned.
    std::size_t skip = prices.size() / 2;
    while (skip-- > 0) prices.pop_front();
    return prices.front();
}

static int reachedFrom(const std::list<Album>& albums, const std::string& start) {
    std::list<std::string> found;
    std::list<std::string> frontier;
    frontier.push_back(start);
    while (!frontier.empty()) {
        std::string t = frontier.front();
        frontier.pop_front();
        std::list<std::string> fresh;
        for (const Album& a : albums)
            if (a.getTitolo() == t) fresh.push_back(a.getCollegamentoA());
        // Drops targets that earlier rounds have already counted, which also keeps cycles from
        // running on.
        fresh.remove_if([&found](const std::string& s) {
            for (const std::string& f : found)
                if (f == s) return true;
            return false;
        });
        // unique removes only neighbouring duplicates, so sorting must come first. Duplicates
        // arise when two albums share both title and link.
        fresh.sort();
        fresh.unique();
        // The copy into found must precede the splice, which empties fresh.
        found.insert(found.end(), fresh.begin(), fresh.end());
        frontier.splice(frontier.end(), fresh);
    }
    return static_cast<int>(found.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::list<std::string> titles;
    for (const Album& a : content) titles.push_back(a.getTitolo());
    // Repeated titles would give the same count, so removing them saves walks without changing the
    // maximum.
    titles.sort();
    titles.unique();
    int best = 0;
    for (const std::string& t : titles) {
        int r = reachedFrom(content, t);
        if (r > best) best = r;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachedFrom(content, content.front().getTitolo());
}
