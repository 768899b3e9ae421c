/*
 * Does its work with std::list operations on copies of the data, leaving content unchanged. The
 * author query builds a list of distinct names and counts albums for each, the price query sorts a
 * copied list, and the two link queries share one walk that advances a whole level at a time. Each
 * returns -1 when there are no albums.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <iterator>
#include <list>
#include <string>

using std::list;
using std::string;

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;

    // the authors, then every repetition after the first one removed
    list<string> authors;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        authors.push_back(it->getAutore());
    for (list<string>::iterator a = authors.begin(); a != authors.end(); ++a) {
        list<string>::iterator b = std::find(std::next(a), authors.end(), *a);
        while (b != authors.end()) {
            // Erasing from a list invalidates only the erased node, so a stays usable, and the
            // returned iterator lets the search carry on from there.
            b = authors.erase(b);
            b = std::find(b, authors.end(), *a);
        }
    }

    list<string>::iterator leader = authors.begin();
    long leaderAlbums = 0;
    for (list<string>::iterator a = authors.begin(); a != authors.end(); ++a) {
        long n = std::count_if(content.begin(), content.end(),
                               [&a](const Album& x) { return x.getAutore() == *a; });
        // Names are in order of first album, so a strict comparison leaves a tie with the earlier
        // author.
        if (n > leaderAlbums) {
            leaderAlbums = n;
            leader = a;
        }
    }

    int sum = 0;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        if (it->getAutore() == *leader)
            sum += it->getPrezzo();
    return sum;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    list<int> prices;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        prices.push_back(it->getPrezzo());
    prices.sort();
    list<int>::iterator mid = prices.begin();
    // Four prices move mid two steps, to the third smallest.
    std::advance(mid, prices.size() / 2);
    return *mid;
}

// Level by level: the links out of the current level, sorted and made unique,
// minus what was already reached, become the next level and join the reached.
static int reachable(list<Album>& albums, const string& start)
{
    list<string> reached;
    list<string> level(1, start);
    while (!level.empty()) {
        list<string> next;
        for (list<string>::iterator t = level.begin(); t != level.end(); ++t) {
            list<Album>::iterator it = albums.begin();
            while ((it = std::find_if(it, albums.end(), [&t](const Album& x) { return x.getTitolo() == *t; }))
                   != albums.end()) {
                next.push_back(it->getCollegamentoA());
                // Steps past the match; without it find_if would return the same album forever.
                ++it;
            }
        }
        // unique() drops only neighbouring duplicates, so the sort must come first.
        next.sort();
        next.unique();
        next.remove_if([&reached](const string& s) {
            return std::find(reached.begin(), reached.end(), s) != reached.end();
        });
        // splice empties its source, so a copy is handed over and next survives to become the new
        // level.
        list<string> copy = next;
        reached.splice(reached.end(), copy);
        level.swap(next);
    }
    return (int)reached.size();
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    int best = -1;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        // an earlier album with this title already gave this answer
        if (std::find_if(content.begin(), it, [&it](const Album& x) {
                // The search stops short of it, so getting it back means no earlier album has this
                // title.
                return x.getTitolo() == it->getTitolo();
            }) != it)
            continue;
        best = std::max(best, reachable(content, it->getTitolo()));
    }
    return best;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    return reachable(content, content.begin()->getTitolo());
}
