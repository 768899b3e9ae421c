#include "ArchivioMusicale.h"

#include <cstring>
#include <string>

#define CAPACITY 512

// the list copied into plain arrays
static std::string nameOf[CAPACITY];
static std::string targetOf[CAPACITY];
static std::string artistOf[CAPACITY];
static int costOf[CAPACITY];
static int rows;

static void copyIn(std::list<Album>& from) {
    rows = 0;
    for (std::list<Album>::iterator p = from.begin(); p != from.end() && rows < CAPACITY; ++p) {
        artistOf[rows] = p->getAutore();
        costOf[rows] = p->getPrezzo();
        nameOf[rows] = p->getTitolo();
        targetOf[rows] = p->getCollegamentoA();
        rows++;
    }
}

// BFS over album rows; used[i] means the link of row i was already handled
static int reachFrom(int first) {
    unsigned char used[CAPACITY];
    int fifo[CAPACITY + 1];
    int rd, wr, i, j, found, again;
    const char* title;

    memset(used, 0, sizeof(used));
    found = 0;
    rd = 0;
    wr = 0;
    fifo[wr++] = first;
    while (rd < wr) {
        title = nameOf[fifo[rd++]].c_str();
        for (i = 0; i < rows; i++) {
            if (strcmp(nameOf[i].c_str(), title) != 0 || used[i]) continue;
            again = 0;
            for (j = 0; j < rows; j++) {
                if (used[j] && strcmp(targetOf[j].c_str(), targetOf[i].c_str()) == 0) again = 1;
            }
            used[i] = 1;
            if (again) continue;
            found++;
            for (j = 0; j < rows; j++) {
                if (strcmp(nameOf[j].c_str(), targetOf[i].c_str()) == 0) {
                    fifo[wr++] = j;
                    break;
                }
            }
        }
    }
    return found;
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
        for (i = 0; i < rows; i++) {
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
    for (i = 0; i < rows; i++) sorted[i] = costOf[i];
    // shift bigger values right, drop the key in the hole
    for (i = 1; i < rows; i++) {
        key = sorted[i];
        k = i;
        for (j = i - 1; j >= 0 && sorted[j] > key; j--) {
            sorted[j + 1] = sorted[j];
            k = j;
        }
        sorted[k] = key;
    }
    return sorted[rows / 2];
}

int ArchivioMusicale::metodo1() {
    int howMany[CAPACITY];
    int i, j, lead, total;

    copyIn(content);
    if (rows > 0) {
        memset(howMany, 0, sizeof(howMany));
        for (i = 0; i < rows; i++) {
            for (j = 0; j < rows; j++) {
                if (strcmp(artistOf[i].c_str(), artistOf[j].c_str()) == 0) howMany[i]++;
            }
        }
        lead = 0;
        for (i = 1; i < rows; i++) {
            if (howMany[i] > howMany[lead]) lead = i;
        }
        total = 0;
        for (i = 0; i < rows; i++) {
            if (strcmp(artistOf[i].c_str(), artistOf[lead].c_str()) == 0) total += costOf[i];
        }
        return total;
    } else {
        return -1;
    }
}
