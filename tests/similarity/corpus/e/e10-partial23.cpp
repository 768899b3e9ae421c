/*
 * Computes four figures from content, each -1 when there are no albums. The author query rescans
 * the list through authorCount, while the price query orders a copy only up to the middle. The two
 * link queries search breadth first: one drains a queue from each album's title and keeps the
 * largest count, the other starts at the first album and walks a growing list with a cursor.
 */
#include "ArchivioMusicale.h"

#include <deque>
#include <set>
#include <string>

typedef std::deque<Album> Albums;

static int authorCount(const std::list<Album>& c, const std::string& who) {
    int n = 0;
    for (std::list<Album>::const_iterator i = c.begin(); i != c.end(); ++i)
        if (i->getAutore() == who) ++n;
    return n;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::string chosen = content.front().getAutore();
    int chosenCount = authorCount(content, chosen);
    std::set<std::string> done;
    for (std::list<Album>::const_iterator i = content.begin(); i != content.end(); ++i) {
        // insert reports false for an author already counted, so the costly rescan runs once per
        // distinct author.
        if (!done.insert(i->getAutore()).second) continue;
        int n = authorCount(content, i->getAutore());
        // The first album's author is the initial choice and only a strictly larger count replaces
        // it, so the earliest author wins a tie.
        if (n > chosenCount) {
            chosen = i->getAutore();
            chosenCount = n;
        }
    }
    int total = 0;
    for (std::list<Album>::const_iterator i = content.begin(); i != content.end(); ++i)
        if (i->getAutore() == chosen) total += i->getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2() {
    Albums all(content.begin(), content.end());
    if (all.empty()) return -1;
    int count = all.size();
    std::deque<int> price;
    for (Albums::iterator it = all.begin(); it != all.end(); ++it) price.push_back(it->getPrezzo());
    // put the smallest ones in front, but only as far as the middle
    for (int a = 0; a <= count / 2; a++) {
        int low = a;
        for (int b = a + 1; b < count; b++)
            if (price[b] < price[low]) low = b;
        std::swap(price[a], price[low]);
    }
    return price[count / 2];
}

int ArchivioMusicale::metodo3() {
    Albums all(content.begin(), content.end());
    if (all.empty()) return -1;
    int count = all.size();
    int most = -1;
    for (int st = 0; st < count; st++) {
        std::deque<std::string> pending;
        // Keeps what pending has already dropped, so a title reached by two paths is counted and
        // expanded once.
        std::deque<std::string> reached;
        pending.push_back(all[st].getTitolo());
        while (!pending.empty()) {
            std::string now = pending.front();
            pending.pop_front();
            for (int i = 0; i < count; i++) {
                if (all[i].getTitolo() == now) {
                    std::string to = all[i].getCollegamentoA();
                    bool there = false;
                    for (int k = 0; k < (int)reached.size(); k++)
                        if (reached[k] == to) there = true;
                    if (!there) {
                        reached.push_back(to);
                        pending.push_back(to);
                    }
                }
            }
        }
        if ((int)reached.size() > most) most = reached.size();
    }
    return most;
}

// query 4: the reached titles double as the work list, read by a cursor
int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::set<std::string> inside;
    std::deque<std::string> order;
    std::string current = content.front().getTitolo();
    size_t cursor = 0;
    // The start title is scanned first without being in order. With A to B and B to A, the scans
    // of A, B and A again add B, A and nothing; the cursor then equals the size 2, which is the
    // answer.
    for (;;) {
        for (std::list<Album>::const_iterator i = content.begin(); i != content.end(); ++i)
            if (i->getTitolo() == current && inside.insert(i->getCollegamentoA()).second)
                order.push_back(i->getCollegamentoA());
        // Tested after the scan, because that scan may just have appended more titles to expand.
        if (cursor == order.size()) break;
        current = order[cursor++];
    }
    return inside.size();
}
