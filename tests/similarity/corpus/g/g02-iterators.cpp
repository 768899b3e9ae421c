/*
 * Answers the archive queries with ordered maps, explicit iterators and early returns of -1 for an
 * empty list. Author counts and first positions are collected in two passes and joined by name to
 * choose a winner, then a last pass adds up that author's prices. The link queries turn albums
 * into a title-to-targets map and run a breadth-first search on it; metodo3 repeats the search for
 * each title, metodo4 runs it only for the first album's. The maps are local, so changes to
 * content are picked up by the next call.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

// Small "dict"-style helpers: I think in Python, so these read like it.

static std::map<std::string, int> count_by_author(const std::list<Album>& albums) {
    std::map<std::string, int> counts;
    for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it) {
        counts[it->getAutore()] += 1;
    }
    return counts;
}

static std::map<std::string, int> first_seen_index(const std::list<Album>& albums) {
    std::map<std::string, int> first_seen;
    // index moves on for each album, not each author: A, A, B gives A 0 and B 2.
    int index = 0;
    for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it) {
        // emplace does not overwrite, like dict.setdefault
        first_seen.emplace(it->getAutore(), index);
        index += 1;
    }
    return first_seen;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    std::map<std::string, int> counts = count_by_author(content);
    std::map<std::string, int> first_seen = first_seen_index(content);

    std::string best_author;
    int best_count = 0;
    int best_first = 0;
    for (std::map<std::string, int>::iterator entry = counts.begin(); entry != counts.end();
         ++entry) {
        const std::string& author = entry->first;
        int count = entry->second;
        int first = first_seen[author];
        // On equal counts the smaller first position wins, since the map's name order says nothing
        // of list order. The starting best_count of 0 lets the first entry in, as counts are at
        // least 1.
        bool better = count > best_count || (count == best_count && first < best_first);
        if (better) {
            best_author = author;
            best_count = count;
            best_first = first;
        }
    }

    int total = 0;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        if (it->getAutore() == best_author) {
            total += it->getPrezzo();
        }
    }
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    std::vector<int> prices;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        prices.push_back(it->getPrezzo());
    }
    std::sort(prices.begin(), prices.end());
    // Three prices give index 1, four give index 2.
    return prices[prices.size() / 2];
}

// title -> list of titles it links to (an album title may repeat)
static std::map<std::string, std::vector<std::string>> build_links(const std::list<Album>& albums) {
    std::map<std::string, std::vector<std::string>> links;
    for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it) {
        // operator[] creates the empty vector on a title's first album; later albums with that
        // title append to it, duplicates included.
        links[it->getTitolo()].push_back(it->getCollegamentoA());
    }
    return links;
}

// Breadth-first search; the start counts only if we come back to it.
static int reachable_count(const std::map<std::string, std::vector<std::string>>& links,
                           const std::string& start) {
    std::set<std::string> seen;
    std::deque<std::string> queue;
    queue.push_back(start);
    while (!queue.empty()) {
        std::string current = queue.front();
        queue.pop_front();
        auto found = links.find(current);
        if (found == links.end()) {
            continue;
        }
        for (std::vector<std::string>::const_iterator next = found->second.begin();
             next != found->second.end(); ++next) {
            // Only new titles are queued. With links A to B, B to C and C to A, a search from A
            // finds B, C and A, giving 3.
            if (seen.insert(*next).second) {
                queue.push_back(*next);
            }
        }
    }
    return static_cast<int>(seen.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    auto links = build_links(content);
    // Each key has at least one target, so the result is 1 or more.
    int best = 0;
    for (auto entry = links.begin(); entry != links.end(); ++entry) {
        best = std::max(best, reachable_count(links, entry->first));
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    auto links = build_links(content);
    return reachable_count(links, content.front().getTitolo());
}
