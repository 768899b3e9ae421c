/*
 * Derives four numbers from the album list by copying fields into vectors and looping over them by
 * hand: the price total of the most frequent author, the middle price, and two counts of titles
 * reachable through links. Titles and links are filled side by side, since the helper reads them
 * by a common index. The do/while loops run their body before testing, so they need at least one
 * album; the early return of -1 ensures that.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

// Numerical-methods habits: copy the data into plain arrays first, then
// iterate with do/while until nothing changes.

static int countLinkedTitles(const std::vector<std::string>& titles,
                          const std::vector<std::string>& links,
                          const std::string& origin) {
    int n = titles.size();
    // Tracks albums, not titles: two albums with one title are followed separately, so both of
    // their links are gathered.
    std::vector<bool> visited(n, false);
    std::vector<std::string> reached;
    bool changed;
    do {
        changed = false;
        int i = 0;
        do {
            if (!visited[i]) {
                // The origin is compared directly rather than put in reached, so it adds to the
                // result only when some link names it. A->B from A gives 1, while A->A gives 1
                // because of the self-link.
                bool active = (titles[i] == origin);
                int k = 0;
                while (!active && k < (int)reached.size()) {
                    if (reached[k] == titles[i]) active = true;
                    k++;
                }
                if (active) {
                    visited[i] = true;
                    // Asks for another pass, because albums already passed over may start from the
                    // link added now.
                    changed = true;
                    bool inList = false;
                    for (int m = 0; m < (int)reached.size(); m++)
                        if (reached[m] == links[i]) inList = true;
                    // Keeps reached free of duplicates; its size is the return value.
                    if (!inList) reached.push_back(links[i]);
                }
            }
            i++;
        } while (i < n);
    } while (changed);
    return reached.size();
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<std::string> authorArr;
    std::vector<int> priceArr;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); p++) {
        authorArr.push_back(p->getAutore());
        priceArr.push_back(p->getPrezzo());
    }
    int n = authorArr.size();
    int bestCount = 0;
    int bestIndex = 0;
    int i = 0;
    do {
        int counter = 0;
        int j = 0;
        do {
            if (authorArr[j] == authorArr[i]) counter++;
            j++;
        } while (j < n);
        // bestCount starts at 0 and an author matches at least itself, so the first album sets
        // both variables. Later ties do not replace it.
        if (counter > bestCount) {
            bestCount = counter;
            bestIndex = i;
        }
        i++;
    } while (i < n);
    int total = 0;
    i = 0;
    do {
        // Compares names, not positions, so the sum takes in the winner's albums wherever they
        // stand in the list.
        if (authorArr[i] == authorArr[bestIndex]) total += priceArr[i];
        i++;
    } while (i < n);
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> x;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); p++)
        x.push_back(p->getPrezzo());
    int n = x.size();
    // insertion sort, as in the lab sheets
    for (int i = 1; i < n; i++) {
        int key = x[i];
        int j = i - 1;
        // Everything before i is already sorted, so the first value not above key marks the place
        // to stop.
        while (j >= 0 && x[j] > key) {
            x[j + 1] = x[j];
            j--;
        }
        x[j + 1] = key;
    }
    // For 8, 3, 5 the sorted copy is 3, 5, 8 and index 1 gives 5; with two prices index 1 gives
    // the larger.
    return x[n / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::vector<std::string> titles, links;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); p++) {
        titles.push_back(p->getTitolo());
        links.push_back(p->getCollegamentoA());
    }
    int maximum = 0;
    int i = 0;
    do {
        // An origin taken from the list matches its own album, so c is at least 1.
        int c = countLinkedTitles(titles, links, titles[i]);
        if (c > maximum) maximum = c;
        i++;
    } while (i < (int)titles.size());
    return maximum;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::vector<std::string> titles, links;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); p++) {
        titles.push_back(p->getTitolo());
        links.push_back(p->getCollegamentoA());
    }
    // Index 0 is the front of the list, so the order of the albums decides the starting title.
    return countLinkedTitles(titles, links, titles[0]);
}
