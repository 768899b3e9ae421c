/*
 * Answers the archive queries by moving strings and prices through linked lists. Both link queries
 * rely on `reachFrom`, which alternates between fetching the links of the next waiting title and
 * discarding those already reached. The other two use list operations directly: removing all
 * copies of a name to count it, and merging to keep prices in order. Lookups are linear scans, so
 * the cost rises quickly with the number of albums. An empty list gives -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <forward_list>
#include <iterator>
#include <string>

using std::forward_list;
using std::list;
using std::string;

static list<string> authorsInOrder(const list<Album>& albums) {
    list<string> names;
    for (const Album& a : albums)
        names.push_back(a.getAutore());
    return names;
}

static list<string> linksOf(const list<Album>& albums, const string& title) {
    list<string> out;
    for (const Album& a : albums)
        if (a.getTitolo() == title)
            out.push_back(a.getCollegamentoA());
    return out;
}

static bool contains(const list<string>& l, const string& s) {
    return std::find(l.begin(), l.end(), s) != l.end();
}

static int reachFrom(const list<Album>& albums, const string& start) {
    // Filled only from links, so the start title is absent unless a link points to it. An album A
    // linking to B, with no album B, gives 1.
    list<string> reached;
    list<string> frontier(1, start);
    while (!frontier.empty()) {
        list<string> fresh = linksOf(albums, frontier.front());
        frontier.pop_front();
        // Without this filter, titles on a cycle would be queued again and the loop would not
        // finish.
        fresh.remove_if([&reached](const string& s) { return contains(reached, s); });
        // Puts equal links next to each other, as unique requires.
        fresh.sort();
        fresh.unique();
        // `fresh` must still hold its nodes here; the splice on the next line takes them away
        // without copying.
        frontier.insert(frontier.end(), fresh.begin(), fresh.end());
        reached.splice(reached.end(), fresh);
    }
    return (int)reached.size();
}

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;

    // the front of `left` is always the earliest author not yet counted
    list<string> left = authorsInOrder(content);
    string leader;
    std::size_t leaderCount = 0;
    while (!left.empty()) {
        // Held by value because the remove deletes the list's own copy.
        const string who = left.front();
        const std::size_t before = left.size();
        left.remove(who);
        // The difference is how many albums this author has, and an equal count does not displace
        // an earlier leader.
        if (before - left.size() > leaderCount) {
            leaderCount = before - left.size();
            leader = who;
        }
    }

    int sum = 0;
    for (const Album& a : content)
        if (a.getAutore() == leader)
            sum += a.getPrezzo();
    return sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;

    list<int> sorted;
    for (const Album& a : content) {
        list<int> one(1, a.getPrezzo());
        // merge expects both sides sorted; a single element trivially is, so the order holds after
        // each album.
        sorted.merge(one);
    }
    // Ascending position size / 2. Merging 7, 2, 5 gives 2, 5, 7, and 3 / 2 = 1 selects 5.
    return *std::next(sorted.begin(), sorted.size() / 2);
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;

    forward_list<string> starts;
    for (const Album& a : content)
        starts.push_front(a.getTitolo());
    // The member sort is used because std::sort needs random-access iterators, which a
    // forward_list lacks.
    starts.sort();
    starts.unique();

    int best = -1;
    for (const string& s : starts)
        best = std::max(best, reachFrom(content, s));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return reachFrom(content, content.front().getTitolo());
}
