/*
 * Groups albums by author or by title in a map of pointers, then reads two answers from the
 * groups: the price total of the largest author group, and the largest number of distinct links
 * reached from a title. The pointers refer to the archive's own list elements, so a shelf is
 * usable only while those albums stay in place. The middle price comes from recursive partitioning
 * of a copied vector, and metodo4 follows links over the list without a shelf.
 */
#include "ArchivioMusicale.h"

#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

typedef std::map<std::string, std::vector<const Album*> > Shelf;

// albums filed under a key of theirs, as pointers into the archive
static Shelf shelve(const std::list<Album>& albums, bool authorKey) {
    Shelf shelf;
    for (const Album& a : albums) shelf[authorKey ? a.getAutore() : a.getTitolo()].push_back(&a);
    return shelf;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    Shelf shelf = shelve(content, true);
    const std::vector<const Album*>* winner = 0;
    for (const Album& a : content) {
        const std::vector<const Album*>& mine = shelf[a.getAutore()];
        // Going through content instead of the map gives a tie to the author listed first, not the
        // one first in key order. The pointer stays valid because map elements do not move.
        if (winner == 0 || mine.size() > winner->size()) winner = &mine;
    }
    int total = 0;
    for (const Album* p : *winner) total += p->getPrezzo();
    return total;
}

static int kthPrice(std::vector<int>& xs, int first, int last, int target) {
    if (first >= last) return xs[first];
    const int pv = xs[last];
    int cut = first;
    int i = first;
    // Values from first up to cut are smaller than pv, those from cut up to i are not; this is why
    // the swap after the loop puts pv in its sorted place.
    while (i < last) {
        if (xs[i] < pv) {
            std::swap(xs[i], xs[cut]);
            ++cut;
        }
        ++i;
    }
    std::swap(xs[cut], xs[last]);
    if (target < cut) return kthPrice(xs, first, cut - 1, target);
    if (target > cut) return kthPrice(xs, cut + 1, last, target);
    return xs[cut];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> xs;
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
        xs.push_back(it->getPrezzo());
    const int n = (int)xs.size();
    return kthPrice(xs, 0, n - 1, n / 2);
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Shelf shelfOfTitle = shelve(content, false);
    int best = -1;
    for (Shelf::const_iterator s = shelfOfTitle.begin(); s != shelfOfTitle.end(); ++s) {
        std::set<std::string> reached;
        std::deque<const Album*> agendaQ(s->second.begin(), s->second.end());
        while (!agendaQ.empty()) {
            const Album* a = agendaQ.front();
            agendaQ.pop_front();
            const std::string dest = a->getCollegamentoA();
            // Two albums can queue the same link; the second is dropped here, which also ends
            // cycles.
            if (!reached.insert(dest).second) continue;
            Shelf::const_iterator more = shelfOfTitle.find(dest);
            if (more != shelfOfTitle.end()) agendaQ.insert(agendaQ.end(), more->second.begin(), more->second.end());
        }
        if ((int)reached.size() > best) best = (int)reached.size();
    }
    return best;
}

static void chase(const std::list<Album>& all, const std::string& from, std::set<std::string>& got) {
    for (std::list<Album>::const_iterator it = all.begin(); it != all.end(); ++it) {
        if (it->getTitolo() != from) continue;
        const std::string to = it->getCollegamentoA();
        // got is filled before the recursive call, so a link that leads back to an earlier one
        // stops here.
        if (got.insert(to).second) chase(all, to, got);
    }
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::set<std::string> got;
    chase(content, content.front().getTitolo(), got);
    return (int)got.size();
}
