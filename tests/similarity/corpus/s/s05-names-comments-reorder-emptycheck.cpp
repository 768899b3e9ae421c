/*
 * Runs the archive queries on static parallel arrays, where one index stands for the same album in
 * all four. copyIn refills them from the list and sets filled; reachFrom and the price and artist
 * loops depend on that having happened first. The link queries differ in their start: metodo4
 * walks from row 0, while metodo3 tries all rows and keeps the largest count. An empty list yields
 * -1.
 */
#include "ArchivioMusicale.h"

#include <cstring>
#include <string>

#define CAPACITY 512

// the list copied into plain arrays
static std::string nameOf[CAPACITY];
static std::string targetOf[CAPACITY];
static std::string artistOf[CAPACITY];
static int costOf[CAPACITY];
static int filled;

static void copyIn(std::list<Album>& from) {
    filled = 0;
    for (std::list<Album>::iterator p = from.begin(); p != from.end() && filled < CAPACITY; ++p) {
        artistOf[filled] = p->getAutore();
        costOf[filled] = p->getPrezzo();
        nameOf[filled] = p->getTitolo();
        targetOf[filled] = p->getCollegamentoA();
        filled++;
    }
}

// BFS over album filled; used[i] means the link of row i was already handled
static int reachFrom(int first) {
    unsigned char used[CAPACITY];
    int fifo[CAPACITY + 1];
    int rd, wr, i, j, hits, again;
    const char* title;

    memset(used, 0, sizeof(used));
    hits = 0;
    rd = 0;
    wr = 0;
    fifo[wr++] = first;
    while (rd < wr) {
        // The pointer stays valid for the whole scan, as nothing in this function changes nameOf.
        title = nameOf[fifo[rd++]].c_str();
        for (i = 0; i < filled; i++) {
            if (strcmp(nameOf[i].c_str(), title) != 0 || used[i]) continue;
            again = 0;
            for (j = 0; j < filled; j++) {
                // Compares link text, not rows, so two albums pointing to the same title add one
                // hit between them.
                if (used[j] && strcmp(targetOf[j].c_str(), targetOf[i].c_str()) == 0) again = 1;
            }
            // Set after the scan above, which would otherwise match row i with itself and drop the
            // hit.
            used[i] = 1;
            if (again) continue;
            hits++;
            for (j = 0; j < filled; j++) {
                if (strcmp(nameOf[j].c_str(), targetOf[i].c_str()) == 0) {
                    fifo[wr++] = j;
                    break;
                }
            }
        }
    }
    return hits;
}

int ArchivioMusicale::metodo4() {
    int answer = -1;
    if (!content.empty()) {
        copyIn(content);
        answer = reachFrom(0);
    }
    return answer;
}

int ArchivioMusicale::metodo3() {
    int i, got, top;

    top = -1;
    if (!content.empty()) {
        copyIn(content);
        top = 0;
        for (i = 0; i < filled; i++) {
            got = reachFrom(i);
            if (got > top) top = got;
        }
    }
    return top;
}

int ArchivioMusicale::metodo2() {
    int sorted[CAPACITY];
    int i, j, k, key;

    if (content.empty()) return -1;
    copyIn(content);
    for (i = 0; i < filled; i++) sorted[i] = costOf[i];
    // shift bigger values right, drop the key in the hole
    for (i = 1; i < filled; i++) {
        key = sorted[i];
        k = i;
        for (j = i - 1; j >= 0 && sorted[j] > key; j--) {
            sorted[j + 1] = sorted[j];
            k = j;
        }
        sorted[k] = key;
    }
    return sorted[filled / 2];
}

int ArchivioMusicale::metodo1() {
    int tallyOf[CAPACITY];
    int i, j, chief, total;

    // copyIn sets filled to 0 for an empty list, so the test on filled stands in for an emptiness
    // check.
    copyIn(content);
    if (filled > 0) {
        memset(tallyOf, 0, sizeof(tallyOf));
        for (i = 0; i < filled; i++) {
            for (j = 0; j < filled; j++) {
                if (strcmp(artistOf[i].c_str(), artistOf[j].c_str()) == 0) tallyOf[i]++;
            }
        }
        chief = 0;
        for (i = 1; i < filled; i++) {
            // With artists X, Y, Y, X the tallies are all 2, so chief stays at row 0 and X wins.
            if (tallyOf[i] > tallyOf[chief]) chief = i;
        }
        total = 0;
        for (i = 0; i < filled; i++) {
            if (strcmp(artistOf[i].c_str(), artistOf[chief].c_str()) == 0) total += costOf[i];
        }
        return total;
    } else {
        return -1;
    }
}
