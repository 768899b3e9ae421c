/*
 * Answers the album queries with multisets for author counts and sorted prices, and with walkSize
 * for the links. walkSize moves in waves from one title; metodo3 keeps its largest result over the
 * distinct titles and metodo4 uses the first album's title. Each method returns -1 for empty
 * content.
 */
#include "ArchivioMusicale.h"

#include <iterator>
#include <set>
#include <string>
#include <unordered_set>

static int walkSize(std::list<Album>& albums, const std::string& from) {
    std::unordered_set<std::string> reached;
    // from seeds the wave but not reached, so it counts only when a link points back to it.
    std::unordered_set<std::string> wave = {from};
    while (!wave.empty()) {
        std::unordered_set<std::string> newWave;
        for (const std::string& name : wave) {
            for (Album& al : albums) {
                if (al.getTitolo() == name) {
                    std::string nxt = al.getCollegamentoA();
                    // Without this test a cycle of links would refill newWave forever.
                    if (reached.count(nxt) == 0) {
                        reached.insert(nxt);
                        newWave.insert(nxt);
                    }
                }
            }
        }
        wave = newWave;
    }
    return (int)reached.size();
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    std::multiset<std::string> authorBag;
    for (Album& al : content) {
        authorBag.insert(al.getAutore());
    }
    std::string winner;
    size_t winnerCnt = 0;
    for (Album& al : content) {
        size_t cnt = authorBag.count(al.getAutore());
        // The first album always passes, as its author's count is at least 1; later ones need a
        // strictly higher count.
        if (cnt > winnerCnt) {
            winnerCnt = cnt;
            winner = al.getAutore();
        }
    }
    int money = 0;
    for (Album& al : content) {
        if (al.getAutore() == winner) {
            money += al.getPrezzo();
        }
    }
    return money;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    std::multiset<int> priceBag;
    for (Album& al : content) {
        priceBag.insert(al.getPrezzo());
    }
    auto mid = priceBag.begin();
    // With 5 prices this steps 2 places to the third smallest; with 4 it also lands on the third,
    // the upper of the two middles.
    std::advance(mid, priceBag.size() / 2);
    return *mid;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    std::unordered_set<std::string> tried;
    int most = 0;
    for (Album& al : content) {
        std::string t = al.getTitolo();
        if (tried.count(t) > 0) {
            continue;
        }
        tried.insert(t);
        int w = walkSize(content, t);
        if (w > most) {
            most = w;
        }
    }
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    return walkSize(content, content.begin()->getTitolo());
}
