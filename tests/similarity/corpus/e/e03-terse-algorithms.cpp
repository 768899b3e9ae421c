/*
 * Answers the four archive queries mostly through standard algorithms, with -1 for an empty list.
 * The link queries go through reach, which collects link targets in a set by recursion; metodo3
 * takes the largest result over the albums' titles and metodo4 uses the first title only.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <set>
#include <unordered_map>
#include <vector>

using namespace std;

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    auto by = [&](const string& a) {
        return [a](const Album& x) { return x.getAutore() == a; };
    };
    // max_element returns the first of equal maxima, so the earliest album decides a tie. Each
    // comparison recounts both authors over the whole list.
    auto top = max_element(content.begin(), content.end(), [&](const Album& x, const Album& y) {
        return count_if(content.begin(), content.end(), by(x.getAutore())) <
               count_if(content.begin(), content.end(), by(y.getAutore()));
    });
    return accumulate(content.begin(), content.end(), 0, [&](int s, const Album& x) {
        return by(top->getAutore())(x) ? s + x.getPrezzo() : s;
    });
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // Sized up front because transform writes through p.begin() and does not grow the vector.
    vector<int> p(content.size());
    transform(content.begin(), content.end(), p.begin(), mem_fn(&Album::getPrezzo));
    // Puts in the middle slot the value a full sort would put there; with 4 prices that is index
    // 2, the upper of the two middle ones.
    nth_element(p.begin(), p.begin() + p.size() / 2, p.end());
    return p[p.size() / 2];
}

static int reach(const list<Album>& c, const string& s) {
    unordered_multimap<string, string> g;
    for (auto& a : c) g.emplace(a.getTitolo(), a.getCollegamentoA());
    set<string> seen;
    function<void(const string&)> go = [&](const string& t) {
        auto r = g.equal_range(t);
        for (auto it = r.first; it != r.second; ++it)
            if (seen.insert(it->second).second) go(it->second);
    };
    // s itself is not inserted here, so it counts only when some link leads back to it.
    go(s);
    return seen.size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    vector<int> r;
    for (auto& a : content) r.push_back(reach(content, a.getTitolo()));
    return *max_element(r.begin(), r.end());
}

int ArchivioMusicale::metodo4() {
    return content.empty() ? -1 : reach(content, content.front().getTitolo());
}
