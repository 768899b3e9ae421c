/*
 * Derives the archive answers from lists and deques, scanning the album list anew whenever links
 * are needed. `countReachable` serves both link queries: a deque holds titles waiting to be
 * expanded, while a list holds those already found. The author query removes one artist at a time
 * from a list of names, and the price query merges prices into a sorted list. An empty `content`
 * gives -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <string>

using std::deque;
using std::list;
using std::string;

// artists in the order their albums come
static list<string> artistsInOrder(const list<Album>& records) {
    list<string> names;
    for (const Album& r : records)
        names.push_back(r.getAutore());
    return names;
}

// every link going out of albums named `name`
static list<string> targetsOf(const list<Album>& records, const string& name) {
    list<string> out;
    for (const Album& r : records)
        if (r.getTitolo() == name)
            out.push_back(r.getCollegamentoA());
    return out;
}

static bool has(const list<string>& l, const string& s) {
    return std::find(l.begin(), l.end(), s) != l.end();
}

// new targets are cleaned (drop the known ones and repeats), queued, then
// moved into `known`
static int countReachable(const list<Album>& records, const string& origin) {
    list<string> known;
    // The origin enters the queue but not `known`, so it is counted only when a link returns to
    // it.
    deque<string> toDo(1, origin);
    while (!toDo.empty()) {
        // The targets are collected into their own list, so the front title can be dropped right
        // after.
        list<string> news = targetsOf(records, toDo.front());
        toDo.pop_front();
        news.remove_if([&known](const string& s) { return has(known, s); });
        // unique compares neighbours only and relies on this sort to remove all repeats.
        news.sort();
        news.unique();
        // Copy first, then splice: the splice empties `news`, and in the other order nothing would
        // be queued.
        toDo.insert(toDo.end(), news.begin(), news.end());
        known.splice(known.end(), news);
    }
    return (int)known.size();
}

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;

    // take the first remaining artist, remove all of theirs and see how many went
    list<string> rest = artistsInOrder(content);
    string star;
    std::size_t starAlbums = 0;
    while (!rest.empty()) {
        // This has to be a copy, since the remove below destroys the node it came from.
        const string who = rest.front();
        const std::size_t was = rest.size();
        rest.remove(who);
        // The shrinkage equals this artist's number of albums. Being strict, the test leaves a tie
        // with the artist whose album comes first: P, Q, Q, P gives 2 for both and P stays.
        if (was - rest.size() > starAlbums) {
            starAlbums = was - rest.size();
            star = who;
        }
    }

    int money = 0;
    for (const Album& r : content)
        if (r.getAutore() == star)
            money += r.getPrezzo();
    return money;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;

    // merging one-element lists keeps the result sorted
    list<int> ordered;
    for (const Album& r : content) {
        list<int> single(1, r.getPrezzo());
        ordered.merge(single);
    }
    // Upper median: for 3, 4, 6, 9 the step is 4 / 2 = 2, which lands on 6. A non-empty list keeps
    // the step short of the end.
    return *std::next(ordered.begin(), ordered.size() / 2);
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;

    deque<string> origins;
    for (const Album& r : content)
        origins.push_front(r.getTitolo());
    std::sort(origins.begin(), origins.end());
    // std::unique only gathers the distinct titles at the front; erase cuts off the leftover tail
    // so that no title is walked twice.
    origins.erase(std::unique(origins.begin(), origins.end()), origins.end());

    int most = -1;
    for (const string& o : origins)
        most = std::max(most, countReachable(content, o));
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return countReachable(content, content.front().getTitolo());
}
