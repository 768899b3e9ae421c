/*
 * Works out figures over the album list: the summed price of the most frequent author, the middle
 * price, and how many distinct titles can be reached by following links from title to title. The
 * queries work on copies taken out of content, so the reordering done along the way leaves the
 * list as it was, and an empty list gives -1.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

using namespace std;

static int reach(const vector<Album>& v, const string& s) {
    vector<string> seen, todo{s};
    while (!todo.empty()) {
        string t = todo.back();
        todo.pop_back();
        for (auto& a : v)
            if (a.getTitolo() == t &&
                !any_of(seen.begin(), seen.end(), [&](auto& x) { return x == a.getCollegamentoA(); }))
                seen.push_back(a.getCollegamentoA()), todo.push_back(seen.back());
    }
    return (int)seen.size();
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    vector<Album> v(content.begin(), content.end());
    vector<int> cnt(v.size());
    transform(v.begin(), v.end(), cnt.begin(), [&](auto& a) {
        return (int)count_if(v.begin(), v.end(), [&](auto& b) { return b.getAutore() == a.getAutore(); });
    });
    // On a tie max_element returns the first maximum, so the author met earliest wins. The name is
    // copied because partition then moves the albums about.
    string who = v[max_element(cnt.begin(), cnt.end()) - cnt.begin()].getAutore();
    auto mid = partition(v.begin(), v.end(), [&](auto& a) { return a.getAutore() == who; });
    return accumulate(v.begin(), mid, 0, [](int s, auto& a) { return s + a.getPrezzo(); });
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    vector<int> p;
    for (auto& a : content) p.push_back(a.getPrezzo());
    // Puts just the middle element in its sorted place: 40, 10, 30, 20 has index 2, giving 30, the
    // upper of the two middles.
    nth_element(p.begin(), p.begin() + p.size() / 2, p.end());
    return p[p.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    vector<Album> v(content.begin(), content.end());
    vector<int> r(v.size());
    transform(v.begin(), v.end(), r.begin(), [&](auto& a) { return reach(v, a.getTitolo()); });
    return *minmax_element(r.begin(), r.end()).second;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    vector<Album> v(content.begin(), content.end());
    return reach(v, v.front().getTitolo());
}
