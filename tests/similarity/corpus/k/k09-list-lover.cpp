/*
 * Derives the four results with lists alone: nested scans for the author count, a sorted copy for
 * the median, and a pair of title lists for the link walk. followLinks does the work for both link
 * methods, metodo4 from the first album's title and metodo3 from each distinct title, keeping the
 * largest result. Nothing is kept between calls, so each call reads content afresh.
 */
#include "ArchivioMusicale.h"

#include <iterator>
#include <list>
#include <string>

using std::list;
using std::string;

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;

    list<Album>::const_iterator leader = content.begin();
    int leaderCount = 0;
    for (list<Album>::const_iterator a = content.begin(); a != content.end(); ++a) {
        int count = 0;
        for (list<Album>::const_iterator b = content.begin(); b != content.end(); ++b)
            if (b->getAutore() == a->getAutore())
                ++count;
        // An author's later albums reach the same count and fail this strict test, leaving leader
        // on the first one. For authors A B B A both have 2 albums, and A keeps the lead.
        if (count > leaderCount) {
            leaderCount = count;
            leader = a;
        }
    }

    int sum = 0;
    // the leader's first album is where its albums start
    for (list<Album>::const_iterator a = leader; a != content.end(); ++a)
        if (a->getAutore() == leader->getAutore())
            sum += a->getPrezzo();
    return sum;
}

static bool cheaper(const Album& x, const Album& y) { return x.getPrezzo() < y.getPrezzo(); }

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;

    list<Album> copy(content);
    copy.sort(cheaper);
    list<Album>::const_iterator middle = copy.begin();
    // List iterators cannot jump, so this walks size / 2 steps: two for five albums, the true
    // middle, and two for four, the upper of the middle pair.
    std::advance(middle, copy.size() / 2);
    return middle->getPrezzo();
}

static bool inList(const list<string>& l, const string& s) {
    for (list<string>::const_iterator i = l.begin(); i != l.end(); ++i)
        if (*i == s)
            return true;
    return false;
}

// Walks the links depth first, with the front of pending as the top of the stack. A title enters
// pending at most once after the start, because inList guards both pushes, so cycles end.
static int followLinks(const list<Album>& albums, const string& start) {
    list<string> reached;
    list<string> pending(1, start);
    while (!pending.empty()) {
        string title = pending.front();
        pending.pop_front();
        for (list<Album>::const_iterator a = albums.begin(); a != albums.end(); ++a) {
            if (a->getTitolo() == title && !inList(reached, a->getCollegamentoA())) {
                reached.push_back(a->getCollegamentoA());
                pending.push_front(a->getCollegamentoA());
            }
        }
    }
    // Counts link targets, including titles no album bears; such a title adds 1 but matches
    // nothing when scanned.
    return (int)reached.size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;

    // distinct titles, each walked once
    list<string> titles;
    for (list<Album>::const_iterator a = content.begin(); a != content.end(); ++a)
        titles.push_back(a->getTitolo());
    titles.sort();
    titles.unique();

    // Below any walk result, since a size is at least 0, so the first title sets it.
    int best = -1;
    for (list<string>::const_iterator t = titles.begin(); t != titles.end(); t = std::next(t)) {
        int n = followLinks(content, *t);
        if (n > best)
            best = n;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return followLinks(content, content.begin()->getTitolo());
}
