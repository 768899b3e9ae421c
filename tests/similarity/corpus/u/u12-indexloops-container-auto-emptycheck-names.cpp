/*
 * Answers the four queries on a deque copied from content, which lets the loops address albums by
 * index. The copy is made inside the non-empty branch, so the do-while loops can read index 0 at
 * once, and -1 is what remains for an empty list. The two link queries pass their copy to explore
 * by const reference, so metodo3 reuses a single copy for its many starts.
 */
#include "ArchivioMusicale.h"
#include <deque>
#include <stack>
#include <string>
#include <map>

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        auto albums = std::deque<Album>(content.begin(), content.end());
        std::map<std::string, int> perArtist;   // albums per artist
        std::size_t k = 0;
        do {
            perArtist[albums[k].getAutore()]++;
            ++k;
        } while (k < albums.size());
        auto artist = albums[0].getAutore();    // first one wins ties
        k = 0;
        do {
            // Only a strictly larger count replaces the current artist, so among equal maxima the
            // one met first in list order stays.
            if (perArtist[albums[k].getAutore()] > perArtist[artist]) artist = albums[k].getAutore();
            ++k;
        } while (k < albums.size());
        auto money = 0;
        k = 0;
        do {
            if (albums[k].getAutore() == artist) money += albums[k].getPrezzo();
            ++k;
        } while (k < albums.size());
        return money;
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        auto albums = std::deque<Album>(content.begin(), content.end());
        std::deque<int> ordered;                // kept in order while inserting
        std::size_t k = 0;
        do {
            auto price = albums[k].getPrezzo();
            std::size_t at = 0;
            while (at < ordered.size() && ordered[at] < price) ++at;
            // Inserting before the first price that is not smaller keeps the deque ordered after
            // each step: 30, 10, 20 grows as 30, then 10 30, then 10 20 30.
            ordered.insert(ordered.begin() + static_cast<long>(at), price);
            ++k;
        } while (k < albums.size());
        // With four prices 10 20 30 40 the index is 4 / 2 = 2, giving 30, the upper of the two
        // middle values.
        return ordered[ordered.size() / 2];
    }
    return -1;
}

static int explore(const std::deque<Album>& albums, const std::string& origin) {
    std::map<std::string, bool> counted;
    std::stack<std::string> pile;
    pile.push(origin);
    auto hits = 0;
    do {
        auto title = pile.top();
        pile.pop();
        for (std::size_t k = 0; k < albums.size(); ++k) {
            // The title test runs first, so counted is consulted only for links of the current
            // title. Looking up a new name inserts it as false, which lets the branch run once per
            // name.
            if (albums[k].getTitolo() == title && !counted[albums[k].getCollegamentoA()]) {
                counted[albums[k].getCollegamentoA()] = true;
                hits++;
                // A name that no album bears is still a hit; when popped later it matches nothing
                // and adds no further work.
                pile.push(albums[k].getCollegamentoA());
            }
        }
    } while (!pile.empty());
    return hits;
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        auto albums = std::deque<Album>(content.begin(), content.end());
        auto widest = -1;
        std::size_t k = 0;
        do {
            auto r = explore(albums, albums[k].getTitolo());
            if (r > widest) widest = r;         // the biggest so far
            ++k;
        } while (k < albums.size());
        return widest;
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) {
        auto albums = std::deque<Album>(content.begin(), content.end());
        return explore(albums, albums[0].getTitolo());
    }
    return -1;
}
