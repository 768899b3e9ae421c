/*
 * Answers the album queries with skip-style loops that use continue to drop albums that do not
 * matter. Multisets serve the author count and the median. The link walk appears twice: as a
 * lambda in metodo3, run for each distinct title, and written out in metodo4 for one start, so a
 * change to the walking rule has to be made in both. Empty content gives -1.
 */
#include "ArchivioMusicale.h"

#include <iterator>
#include <set>
#include <string>
#include <unordered_set>

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    // count every author once up front
    std::multiset<std::string> names;
    for (Album& rec : content) {
        names.insert(rec.getAutore());
    }
    std::string boss;
    size_t bossCount = 0;
    for (Album& rec : content) {
        size_t c = names.count(rec.getAutore());
        // Equal counts are skipped as well, which leaves a tie with the author listed first.
        if (c <= bossCount) {
            continue;
        }
        bossCount = c;
        boss = rec.getAutore();
    }
    int cash = 0;
    for (Album& rec : content) {
        if (rec.getAutore() != boss) {
            continue;
        }
        cash += rec.getPrezzo();
    }
    return cash;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    // the multiset keeps the prices sorted for us
    std::multiset<int> sorted;
    for (Album& rec : content) {
        sorted.insert(rec.getPrezzo());
    }
    // Equal prices keep separate entries, so position size / 2 counts albums, not distinct prices:
    // 10, 10, 10, 40 gives 10.
    auto it = sorted.begin();
    std::advance(it, sorted.size() / 2);
    return *it;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    // ripple outwards one ring at a time
    auto ripple = [this](const std::string& seed) {
        std::unordered_set<std::string> touched;
        std::unordered_set<std::string> ring = {seed};
        while (!ring.empty()) {
            std::unordered_set<std::string> outer;
            for (const std::string& name : ring) {
                for (Album& rec : content) {
                    if (rec.getTitolo() != name) {
                        continue;
                    }
                    std::string nxt = rec.getCollegamentoA();
                    if (touched.count(nxt) != 0) {
                        continue;
                    }
                    // With A->B, A->C and B->A from A, the first ring adds B and C, the second
                    // adds A and the third finds nothing new, so the result is 3.
                    touched.insert(nxt);
                    outer.insert(nxt);
                }
            }
            ring = outer;
        }
        return (int)touched.size();
    };
    std::unordered_set<std::string> starts;
    int widest = 0;
    for (Album& rec : content) {
        std::string t = rec.getTitolo();
        // Albums that share a title would yield the same count, so one walk per title is enough.
        if (starts.count(t) == 0) {
            starts.insert(t);
            int w = ripple(t);
            if (w > widest) {
                widest = w;
            }
        }
    }
    return widest;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    // same ripple, from the first album only
    std::unordered_set<std::string> touched;
    std::unordered_set<std::string> ring = {content.begin()->getTitolo()};
    while (!ring.empty()) {
        std::unordered_set<std::string> outer;
        for (const std::string& name : ring) {
            for (Album& rec : content) {
                // Each link enters both sets once, and a link naming no album is counted but ends
                // there.
                if (rec.getTitolo() == name && touched.count(rec.getCollegamentoA()) == 0) {
                    touched.insert(rec.getCollegamentoA());
                    outer.insert(rec.getCollegamentoA());
                }
            }
        }
        // Replaces the ring with just the names found in this round, so the loop ends once a round
        // finds none.
        ring = outer;
    }
    return (int)touched.size();
}
