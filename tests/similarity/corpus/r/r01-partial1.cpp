/*
 * Answers author, price and link questions about the albums in content, giving -1 for an empty
 * list. The link questions share count_from, a depth-first walk over copied title and link vectors
 * that stores album indexes instead of strings. The price method and the walk allocate plain
 * arrays and release them before returning.
 */
#include "ArchivioMusicale.h"

#include <cstring>
#include <string>
#include <vector>

/* most frequent author: total of his prices */
int ArchivioMusicale::metodo1() {
    if (content.size() == 0) return -1;
    std::vector<int> cost;
    std::vector<std::string> names;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); ++p) {
        cost.push_back(p->getPrezzo());
        names.push_back(p->getAutore());
    }
    int highest = 0;
    unsigned topAt = 0;
    for (unsigned a = 0; a < names.size(); a++) {
        int same = 0;
        for (unsigned b = 0; b < names.size(); b++)
            if (names[a] == names[b]) same++;
        // A later author with an equal count does not replace the current one, so ties go to the
        // author listed first.
        if (same > highest) {
            topAt = a;
            highest = same;
        }
    }
    int total = 0;
    for (unsigned b = 0; b < names.size(); b++)
        if (names[topAt] == names[b]) total += cost[b];
    return total;
}

/* C style from here: plain arrays, strcmp */
int ArchivioMusicale::metodo2() {
    int n = (int)content.size();
    if (n == 0) return -1;
    int* arr = new int[n];
    int k = 0;
    for (const Album& al : content) arr[k++] = al.getPrezzo();
    /* shell sort */
    for (int gap = n / 2; gap > 0; gap /= 2) {
        // Sorts the elements that lie gap apart. The last pass has gap 1 and is a plain insertion
        // sort that completes the order; n = 5 uses gaps 2 and 1.
        for (int i = gap; i < n; i++) {
            int tmp = arr[i];
            int j;
            for (j = i; j >= gap && arr[j - gap] > tmp; j -= gap) arr[j] = arr[j - gap];
            arr[j] = tmp;
        }
    }
    // The value must be copied out before the array is deleted.
    int res = arr[n / 2];
    delete[] arr;
    return res;
}

static int count_from(const std::vector<std::string>& tit, const std::vector<std::string>& lnk,
                      const char* start) {
    int n = (int)tit.size();
    /* reached link targets, by the index of an album whose link names them */
    char* taken = new char[n];
    // An index is pushed at most once, because taken[i] makes its own link a duplicate from then
    // on, so the stack cannot outgrow this size.
    int* stack = new int[n + 1];
    memset(taken, 0, n);
    int sp = 0, found = 0;
    const char* cur = start;
    for (;;) {
        for (int i = 0; i < n; i++) {
            if (strcmp(tit[i].c_str(), cur) != 0) continue;
            int dup = 0;
            for (int j = 0; j < n && !dup; j++)
                if (taken[j] && strcmp(lnk[j].c_str(), lnk[i].c_str()) == 0) dup = 1;
            if (!dup) {
                // Marks the album whose link was new, not the album it points to. A second album
                // with the same link is then a duplicate and is not counted.
                taken[i] = 1;
                found++;
                stack[sp++] = i;
            }
        }
        if (sp == 0) break;
        // Points into a string owned by lnk, which stays valid because the vectors do not change
        // during the walk.
        cur = lnk[stack[--sp]].c_str();
    }
    delete[] taken;
    delete[] stack;
    return found;
}

int ArchivioMusicale::metodo3() {
    if (content.size() == 0) return -1;
    std::vector<std::string> tit, lnk;
    for (const Album& al : content) {
        tit.push_back(al.getTitolo());
        lnk.push_back(al.getCollegamentoA());
    }
    int best = 0;
    for (int i = 0; i < (int)tit.size(); i++) {
        int c = count_from(tit, lnk, tit[i].c_str());
        if (c > best) best = c;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.size() == 0) return -1;
    std::vector<std::string> tit, lnk;
    for (const Album& al : content) {
        tit.push_back(al.getTitolo());
        lnk.push_back(al.getCollegamentoA());
    }
    return count_from(tit, lnk, tit[0].c_str());
}
