/*
 * Evaluates four queries directly on the list, returning -1 if it is empty. Counts and sums per
 * author go into maps, and the middle price comes from a sorted copy. The link queries both take
 * the size of a closure set, one for the first title and one as the maximum over the distinct
 * titles.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <set>
#include <string>

using namespace std;

// All the titles reached from `start`: begin with its direct links and keep adding the
// links of every reached title until one more round adds nothing.
static set<string> closure(const list<Album>& archive, const string& start) {
    set<string> reached;
    for (const Album& a : archive)
        if (a.getTitolo() == start)
            reached.insert(a.getCollegamentoA());
    size_t before;
    do {
        before = reached.size();
        // Titles inserted earlier in a round can already extend the set later in it, so list order
        // affects the number of rounds but not the result.
        for (const Album& a : archive)
            if (reached.count(a.getTitolo()))
                reached.insert(a.getCollegamentoA());
    } while (reached.size() != before);
    return reached;
}

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    map<string, int> howMany;
    map<string, int> spent;
    for (const Album& a : content) {
        howMany[a.getAutore()]++;
        spent[a.getAutore()] += a.getPrezzo();
    }
    string winner = content.front().getAutore();
    // Walking the list rather than the map makes the earliest author win a tie.
    for (const Album& a : content)
        if (howMany[a.getAutore()] > howMany[winner])
            winner = a.getAutore();
    return spent[winner];
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    // Sorting a copy keeps the archive order, on which the first-album and tie rules depend.
    list<Album> sorted = content;
    sorted.sort([](const Album& x, const Album& y) { return x.getPrezzo() < y.getPrezzo(); });
    list<Album>::const_iterator it = sorted.begin();
    for (size_t k = 0; k < sorted.size() / 2; k++)
        ++it;
    return it->getPrezzo();
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    set<string> done;
    int best = -1;
    for (const Album& a : content) {
        // Albums sharing a title have the same closure, so one computation is enough.
        if (done.count(a.getTitolo()))
            continue;
        done.insert(a.getTitolo());
        int size = (int)closure(content, a.getTitolo()).size();
        if (size > best)
            best = size;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return (int)closure(content, content.front().getTitolo()).size();
}
