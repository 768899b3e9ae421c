#include "ArchivioMusicale.h"

#include <string>
#include <vector>

using namespace std;

// Test 1: I keep the authors in a vector and their counts and totals in two
// other vectors at the same position.
int ArchivioMusicale::metodo1() {
    if (content.size() == 0) {
        return -1;
    }
    vector<string> authors;
    vector<int> counts;
    vector<int> totals;
    list<Album>::iterator it = content.begin();
    while (it != content.end()) {
        string author = it->getAutore();
        unsigned int pos = 0;
        bool found = false;
        while (pos < authors.size() && found == false) {
            if (authors[pos] == author) {
                found = true;
            } else {
                pos = pos + 1;
            }
        }
        if (found == false) {
            authors.push_back(author);
            counts.push_back(0);
            totals.push_back(0);
        }
        counts[pos] = counts[pos] + 1;
        totals[pos] = totals[pos] + it->getPrezzo();
        it++;
    }
    // the authors are in the order they first appear, so with > the first
    // one stays in front when two have the same count
    unsigned int best = 0;
    unsigned int i = 1;
    while (i < authors.size()) {
        if (counts[i] > counts[best]) {
            best = i;
        }
        i = i + 1;
    }
    return totals[best];
}

// Test 2: copy the prices, insertion sort, take the one in the middle.
int ArchivioMusicale::metodo2() {
    if (content.size() == 0) {
        return -1;
    }
    vector<int> prices;
    list<Album>::iterator it = content.begin();
    while (it != content.end()) {
        prices.push_back(it->getPrezzo());
        it++;
    }
    unsigned int i = 1;
    while (i < prices.size()) {
        int value = prices[i];
        int j = i - 1;
        while (j >= 0 && prices[j] > value) {
            prices[j + 1] = prices[j];
            j = j - 1;
        }
        prices[j + 1] = value;
        i = i + 1;
    }
    return prices[prices.size() / 2];
}

bool isInside(vector<string>& words, string word) {
    unsigned int i = 0;
    while (i < words.size()) {
        if (words[i] == word) {
            return true;
        }
        i = i + 1;
    }
    return false;
}

// Breadth first: the queue is a vector and head is the next one to look at.
int countReachable(list<Album>& albums, string start) {
    vector<string> queue;
    vector<string> visited;
    queue.push_back(start);
    unsigned int head = 0;
    while (head < queue.size()) {
        string current = queue[head];
        head = head + 1;
        list<Album>::iterator it = albums.begin();
        while (it != albums.end()) {
            if (it->getTitolo() == current) {
                string next = it->getCollegamentoA();
                if (isInside(visited, next) == false) {
                    visited.push_back(next);
                    queue.push_back(next);
                }
            }
            it++;
        }
    }
    return visited.size();
}

int ArchivioMusicale::metodo3() {
    if (content.size() == 0) {
        return -1;
    }
    int best = 0;
    list<Album>::iterator it = content.begin();
    while (it != content.end()) {
        int count = countReachable(content, it->getTitolo());
        if (count > best) {
            best = count;
        }
        it++;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.size() == 0) {
        return -1;
    }
    return countReachable(content, content.front().getTitolo());
}
