/*
 * Groups albums by title in deques and counts the titles that can be reached through their links.
 * TitleClasses numbers albums and title classes in order of appearance, and breadthFirst uses
 * those numbers to move from an album's target to the albums bearing that title. metodo4 walks
 * from the first album's class and metodo3 takes the maximum over all classes. metodo1 and metodo2
 * work straight on the list, for the leading author's total and the middle price.
 */
#include "ArchivioMusicale.h"

#include <deque>
#include <functional>
#include <map>
#include <queue>
#include <set>
#include <string>

namespace {

// The albums numbered in list order, grouped by title before any walk.
struct TitleClasses {
    std::map<std::string, int> classOfTitle;
    std::deque<std::deque<int>> albumsIn;
    std::deque<int> classOfAlbum;
    std::deque<std::string> target;

    explicit TitleClasses(const std::list<Album>& src) {
        for (const Album& al : src) {
            std::map<std::string, int>::iterator c = classOfTitle.find(al.getTitolo());
            if (c == classOfTitle.end()) {
                // The size before the push below is the index the new class will get, so the
                // insertion has to come first.
                c = classOfTitle.insert(std::make_pair(al.getTitolo(), (int)albumsIn.size())).first;
                albumsIn.push_back(std::deque<int>());
            }
            classOfAlbum.push_back(c->second);
            // The album's number is the count of targets stored so far, which holds only while
            // target grows after this line.
            albumsIn[c->second].push_back((int)target.size());
            target.push_back(al.getCollegamentoA());
        }
    }
};

int breadthFirst(const TitleClasses& tc, int from) {
    std::queue<int, std::deque<int>> waiting;
    std::deque<bool> reached(tc.albumsIn.size(), false);
    std::set<std::string> missing;  // reached titles that no album has
    int classes = 0;
    for (int al : tc.albumsIn[from]) waiting.push(al);
    while (!waiting.empty()) {
        int al = waiting.front();
        waiting.pop();
        std::map<std::string, int>::const_iterator c = tc.classOfTitle.find(tc.target[al]);
        if (c == tc.classOfTitle.end()) {
            missing.insert(tc.target[al]);
        } else if (!reached[c->second]) {
            reached[c->second] = true;
            classes++;
            for (int nxt : tc.albumsIn[c->second]) waiting.push(nxt);
        }
    }
    // Titles without an album have no class number, so they are counted by name and added: two
    // albums linking to the same absent title add 1.
    return (int)missing.size() + classes;
}

}  // namespace

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::priority_queue<int, std::deque<int>, std::greater<int>> lowFirst;
    for (const Album& al : content) lowFirst.push(al.getPrezzo());
    // Removes the size / 2 lowest prices; of five prices two go and the third lowest is returned.
    for (std::size_t skip = content.size() / 2; skip > 0; skip--) lowFirst.pop();
    return lowFirst.top();
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // artist -> (albums, total price)
    std::map<std::string, std::pair<int, int>> perArtist;
    for (const Album& al : content) {
        std::pair<int, int>& row = perArtist[al.getAutore()];
        row.second += al.getPrezzo();
        row.first++;
    }
    const std::pair<int, int>* winner = &perArtist[content.front().getAutore()];
    for (const Album& al : content) {
        const std::pair<int, int>& row = perArtist[al.getAutore()];
        // A later artist must have strictly more albums to win, so a tie stays with the one
        // appearing first in the list.
        if (row.first > winner->first) winner = &row;
    }
    return winner->second;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    TitleClasses tc(content);
    return breadthFirst(tc, tc.classOfAlbum[0]);
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    TitleClasses tc(content);
    int top = -1;
    for (std::size_t c = 0; c < tc.albumsIn.size(); c++) {
        int r = breadthFirst(tc, (int)c);
        if (r > top) top = r;
    }
    return top;
}
