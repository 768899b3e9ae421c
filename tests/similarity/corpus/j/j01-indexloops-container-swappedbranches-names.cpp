/*
 * Runs four album queries with index loops over a vector copy of the list, giving -1 when the list
 * is empty. Author counts and sums live in deques that share one index, and the median comes from
 * an insertion sort. The two link queries share a breadth-first walk from title to title: one
 * keeps the largest result over the albums' titles, the other starts at the first album only.
 */
#include "ArchivioMusicale.h"

#include <deque>
#include <string>
#include <vector>

using namespace std;

// Query 1: names in one deque, how many and the sum in two more at the same place.
int ArchivioMusicale::metodo1() {
    if (content.size() != 0) {
        vector<Album> albums(content.begin(), content.end());
        deque<string> names;
        deque<int> amount;
        deque<int> sums;
        for (unsigned int a = 0; a < albums.size(); a++) {
            string name = albums[a].getAutore();
            unsigned int where = 0;
            bool gotIt = false;
            while (where < names.size() && gotIt == false) {
                if (names[where] != name) {
                    where = where + 1;
                } else {
                    gotIt = true;
                }
            }
            // After a failed search, where equals the old names.size(), which is exactly the index
            // that these three pushes create.
            if (gotIt == false) {
                names.push_back(name);
                amount.push_back(0);
                sums.push_back(0);
            }
            amount[where] = amount[where] + 1;
            sums[where] = sums[where] + albums[a].getPrezzo();
        }
        unsigned int winner = 0;
        for (unsigned int a = 1; a < names.size(); a++) {
            // The strict > keeps the author who appears first in front when counts are equal.
            if (amount[a] > amount[winner]) {
                winner = a;
            }
        }
        return sums[winner];
    } else {
        return -1;
    }
}

// Query 2: insertion sort on a copy of the prices.
int ArchivioMusicale::metodo2() {
    if (content.size() != 0) {
        vector<Album> albums(content.begin(), content.end());
        deque<int> cost;
        for (unsigned int a = 0; a < albums.size(); a++) {
            cost.push_back(albums[a].getPrezzo());
        }
        for (unsigned int a = 1; a < cost.size(); a++) {
            int item = cost[a];
            // b has to be signed: it drops to -1 when item is smaller than all prices before it,
            // and item then goes to index 0.
            int b = a - 1;
            while (b >= 0 && cost[b] > item) {
                cost[b + 1] = cost[b];
                b = b - 1;
            }
            cost[b + 1] = item;
        }
        return cost[cost.size() / 2];
    } else {
        return -1;
    }
}

bool inList(deque<string>& list, string item) {
    for (unsigned int a = 0; a < list.size(); a++) {
        if (list[a] == item) {
            return true;
        }
    }
    return false;
}

int reachFrom(vector<Album>& albums, string begin) {
    deque<string> todo;
    deque<string> done;
    // begin is queued but not put in done, so it is counted only when some link leads back to it.
    todo.push_back(begin);
    unsigned int next = 0;
    while (next < todo.size()) {
        string here = todo[next];
        next = next + 1;
        for (unsigned int a = 0; a < albums.size(); a++) {
            if (albums[a].getTitolo() != here) {
                continue;
            }
            string there = albums[a].getCollegamentoA();
            // Checking done before queueing makes the walk end on cycles, as a linked title is
            // queued once at most.
            if (inList(done, there) == false) {
                done.push_back(there);
                todo.push_back(there);
            }
        }
    }
    return done.size();
}

int ArchivioMusicale::metodo3() {
    if (content.size() != 0) {
        vector<Album> albums(content.begin(), content.end());
        int largest = 0;
        for (unsigned int a = 0; a < albums.size(); a++) {
            int got = reachFrom(albums, albums[a].getTitolo());
            if (got > largest) {
                largest = got;
            }
        }
        return largest;
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo4() {
    if (content.size() != 0) {
        vector<Album> albums(content.begin(), content.end());
        return reachFrom(albums, albums[0].getTitolo());
    } else {
        return -1;
    }
}
