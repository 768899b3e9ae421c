/*
 * Works out the archive figures with list iterators and standard algorithms, building no index.
 * The author query recounts the whole list for each album, and the median sorts a copy so that
 * content keeps its order. Both link queries go through followLinks, which rescans the albums for
 * each title it takes up. The non-empty case comes first in each method, with -1 as the
 * fall-through result.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <list>
#include <string>

using std::list;
using std::string;

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        list<Album>::const_iterator leader = content.begin();
        long leaderCount = 0;
        for (list<Album>::const_iterator a = content.begin(); a != content.end(); ++a) {
            const string who = a->getAutore();
            long count = std::count_if(content.begin(), content.end(),
                                       [&who](const Album& b) { return b.getAutore() == who; });
            // Later albums of the leading author have an equal count and are skipped, so leader
            // stays on that author's first album. The same test lets the earlier author win a tie.
            if (count <= leaderCount)
                continue;
            leaderCount = count;
            leader = a;
        }

        // the leader iterator is its first album: start summing there
        int sum = 0;
        for (list<Album>::const_iterator a = leader; a != content.end(); ++a)
            if (a->getAutore() == leader->getAutore())
                sum += a->getPrezzo();
        return sum;
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        list<Album> copy(content);
        copy.sort([](const Album& x, const Album& y) { return x.getPrezzo() < y.getPrezzo(); });
        // The size is at least 1 here, so size / 2 is a valid offset; with four albums it picks
        // the third cheapest.
        return std::next(copy.begin(), copy.size() / 2)->getPrezzo();
    }
    return -1;
}

// depth first with a list as the stack (front = top)
static int followLinks(const list<Album>& albums, const string& start) {
    list<string> reached;
    list<string> pending(1, start);
    while (!pending.empty()) {
        string title = pending.front();
        pending.pop_front();
        for (list<Album>::const_iterator a = albums.begin(); a != albums.end(); ++a) {
            if (a->getTitolo() != title)
                continue;
            string to = a->getCollegamentoA();
            if (std::find(reached.begin(), reached.end(), to) != reached.end())
                continue;
            // Recorded before its own links are followed, which is what ends the loop on cyclic
            // links.
            reached.push_back(to);
            pending.push_front(to);
        }
    }
    return (int)reached.size();
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        // every distinct title once
        list<string> titles;
        std::transform(content.begin(), content.end(), std::back_inserter(titles),
                       [](const Album& a) { return a.getTitolo(); });
        // unique removes only neighbouring duplicates, so the sort has to come first.
        titles.sort();
        titles.unique();

        int best = -1;
        for (list<string>::const_iterator t = titles.begin(); t != titles.end(); t = std::next(t))
            best = std::max(best, followLinks(content, *t));
        return best;
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    if (!content.empty())
        return followLinks(content, content.begin()->getTitolo());
    return -1;
}
