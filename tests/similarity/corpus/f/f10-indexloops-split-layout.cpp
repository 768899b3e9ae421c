#include "ArchivioMusicale.h"

#include <deque>
#include <string>
#include <vector>

// the albums of the author of *first, from first on: how many and their total price
static void tally(std::vector<Album>::iterator first, std::vector<Album>::iterator end, int& c, int& s) {
    // Both results are cleared here, which is why metodo1 can pass c and s without setting them.
    c = 0;
    s = 0;
    for (std::vector<Album>::iterator j = first; j != end; j++) {
        if (j->getAutore() == first->getAutore()) {
            c++;
            s = s + j->getPrezzo();
        }
    }
}

int ArchivioMusicale::metodo1() {
    std::vector<Album> v(content.begin(), content.end());
    if (v.size() == 0) return -1;
    int maxc = -1;
    int sum = 0;
    for (std::vector<Album>::iterator i = v.begin(); i != v.end(); i++) {
        // skip an author already counted at an earlier album
        bool before = false;
        for (std::vector<Album>::iterator j = v.begin(); j != i; j++)
            if (j->getAutore() == i->getAutore()) before = true;
        // With this skip, i is always an author's first album, so a tally from i to the end misses
        // none of that author's albums.
        if (before) continue;
        int c, s;
        tally(i, v.end(), c, s);
        // On equal counts the earlier author keeps the place.
        if (c > maxc) {
            maxc = c;
            sum = s;
        }
    }
    return sum;
}

int ArchivioMusicale::metodo2() {
    std::vector<int> p;
    for (std::list<Album>::iterator i = content.begin(); i != content.end(); i++) p.push_back(i->getPrezzo());
    if (p.size() == 0) return -1;
    // selection sort
    for (std::vector<int>::iterator i = p.begin(); i != p.end(); i++) {
        // m marks the smallest price from i on. For 30, 10, 20 the swaps give 10, 30, 20 and then
        // 10, 20, 30; at the last element m equals i and the swap changes nothing.
        std::vector<int>::iterator m = i;
        for (std::vector<int>::iterator j = i + 1; j != p.end(); j++)
            if (*j < *m) m = j;
        int t = *i;
        *i = *m;
        *m = t;
    }
    return p[p.size() / 2];
}

int ArchivioMusicale::metodo3() {
    std::vector<Album> v(content.begin(), content.end());
    if (v.size() == 0) return -1;
    int res = -1;
    for (std::vector<Album>::iterator s = v.begin(); s != v.end(); s++) {
        std::vector<std::string> vis;
        std::deque<std::string> todo;
        todo.push_back(s->getTitolo());
        while (!todo.empty()) {
            std::string t = todo.back();
            todo.pop_back();
            for (std::vector<Album>::iterator i = v.begin(); i != v.end(); i++) {
                if (i->getTitolo() != t) continue;
                std::string l = i->getCollegamentoA();
                // The search starts afresh for each link, as a push_back on vis may invalidate
                // older iterators.
                std::vector<std::string>::iterator k = vis.begin();
                while (k != vis.end() && *k != l) k++;
                // Reaching the end means l is new. It is recorded and queued together, so each
                // target is queued once even if links run in a circle.
                if (k == vis.end()) {
                    vis.push_back(l);
                    todo.push_back(l);
                }
            }
        }
        if ((int)vis.size() > res) res = vis.size();
    }
    return res;
}

int ArchivioMusicale::metodo4() {
    std::vector<Album> v(content.begin(), content.end());
    if (v.size() == 0) return -1;
    std::vector<std::string> vis;
    std::deque<std::string> todo;
    // The starting title is not in vis, so it is counted only when a link leads to it.
    todo.push_back(v.begin()->getTitolo());
    while (!todo.empty()) {
        std::string t = todo.back();
        todo.pop_back();
        for (std::vector<Album>::iterator i = v.begin(); i != v.end(); i++) {
            if (i->getTitolo() != t) continue;
            std::string l = i->getCollegamentoA();
            std::vector<std::string>::iterator k = vis.begin();
            while (k != vis.end() && *k != l) k++;
            if (k == vis.end()) {
                vis.push_back(l);
                todo.push_back(l);
            }
        }
    }
    return vis.size();
}
