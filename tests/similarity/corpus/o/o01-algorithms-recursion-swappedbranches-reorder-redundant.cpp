/*
 * Answers questions about the album list: the price total of the commonest author, the middle
 * price, and how many distinct titles a chain of links reaches, at most from any album or from the
 * first one. The queries copy the fields they need into vectors in which one index stands for one
 * album, then loop over those. Their do/while loops test at the end, so the check for an empty
 * list has to come first; it returns -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <vector>

// Numerical-methods habits: copy the data into plain arrays first, then
// iterate with do/while until nothing changes.

static void insertionSort(std::vector<int>& x, int n) {
    if (n <= 1) return;
    // Sorts the first n - 1 elements by recursion, then slides the last one into place. The
    // recursion goes n levels deep.
    insertionSort(x, n - 1);
    int key = x[n - 1];
    int j = n - 2;
    // Testing j >= 0 first keeps x[-1] from being read; the strict > stops at an equal value.
    while (j >= 0 && x[j] > key) {
        x[j + 1] = x[j];
        j--;
    }
    x[j + 1] = key;
}

static int countLinkedTitles(const std::vector<std::string>& titles,
                          const std::vector<std::string>& links,
                          const std::string& origin) {
    std::vector<std::string> reached;
    int n = titles.size();
    std::vector<bool> visited(n, false);
    std::string trace;
    bool changed;
    // Passes repeat because a link found late in the list may match a title earlier in it. With
    // C->D, B->C, A->B and origin A, three passes fire one album each, a fourth changes nothing,
    // and the result is 3.
    do {
        changed = false;
        int i = 0;
        do {
            if (visited[i]) {
                trace += "-";
            } else {
                bool active = titles[i] == origin ||
                              std::find(reached.begin(), reached.end(), titles[i]) != reached.end();
                if (active) {
                    changed = true;
                    visited[i] = true;
                    if (std::find(reached.begin(), reached.end(), links[i]) == reached.end())
                        reached.push_back(links[i]);
                    trace += links[i];
                }
            }
            i++;
        } while (i < n);
    } while (changed);
    // An album is visited at most once and adds at most one link, hence the bound.
    assert((int)reached.size() <= n);
    return reached.size();
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<int> priceArr;
    std::vector<std::string> authorArr;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); p++) {
        priceArr.push_back(p->getPrezzo());
        authorArr.push_back(p->getAutore());
    }
    int n = authorArr.size();
    int bestIndex = 0;
    int bestCount = 0;
    int i = 0;
    do {
        int counter = std::count(authorArr.begin(), authorArr.end(), authorArr[i]);
        if (counter <= bestCount) {
            // not better: the earlier author stays
        } else {
            bestIndex = i;
            bestCount = counter;
        }
        i++;
    } while (i < n);
    int total = 0;
    int check = 0;
    i = 0;
    do {
        if (authorArr[i] == authorArr[bestIndex]) {
            total += priceArr[i];
            check++;
        }
        i++;
    } while (i < n);
    // The summing loop matches the same author that std::count tallied, so the two counts agree.
    assert(check == bestCount);
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> x;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); p++)
        x.push_back(p->getPrezzo());
    int n = x.size();
    insertionSort(x, n);
    assert(std::is_sorted(x.begin(), x.end()));
    // The division rounds down: three prices give index 1, four give index 2, the upper of the two
    // middles.
    return x[n / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::vector<std::string> links, titles;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); p++) {
        links.push_back(p->getCollegamentoA());
        titles.push_back(p->getTitolo());
    }
    int maximum = 0;
    int i = 0;
    do {
        // Albums that share a title repeat the same walk and get the same count, which leaves the
        // maximum unchanged.
        int c = countLinkedTitles(titles, links, titles[i]);
        if (c > maximum) maximum = c;
        i++;
    } while (i < (int)titles.size());
    return maximum;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::vector<std::string> links, titles;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); p++) {
        links.push_back(p->getCollegamentoA());
        titles.push_back(p->getTitolo());
    }
    return countLinkedTitles(titles, links, titles[0]);
}
