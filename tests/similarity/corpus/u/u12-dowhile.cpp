/*
 * Computes four figures over the albums in content: the price total of the most frequent author, a
 * median price, and two counts of linked titles. Both counts come from walk, which goes from a
 * title to the links of the albums bearing it, and on from those. An empty list gives -1
 * throughout, and that check has to come first because the do-while loops read the first element
 * before testing for the end.
 */
#include "ArchivioMusicale.h"
#include <stack>
#include <string>
#include <map>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;          // nothing to do
    std::map<std::string, int> howMany;     // albums per author
    std::list<Album>::iterator a = content.begin();
    do {
        howMany[a->getAutore()]++;
        ++a;
    } while (a != content.end());
    std::string who = content.front().getAutore();  // first album decides ties
    a = content.begin();
    do {
        // The strict comparison keeps the earlier author on a tie: with authors A, B, B, C, C the
        // name moves from A to B and stays there.
        if (howMany[a->getAutore()] > howMany[who]) who = a->getAutore();
        ++a;
    } while (a != content.end());
    int tot = 0;
    a = content.begin();
    do {
        if (a->getAutore() == who) tot += a->getPrezzo();  // add his prices
        ++a;
    } while (a != content.end());
    return tot;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> p;                      // prices kept sorted as they go in
    std::list<Album>::iterator a = content.begin();
    do {
        int v = a->getPrezzo();
        std::vector<int>::iterator at = p.begin();
        while (at != p.end() && *at < v) ++at;
        p.insert(at, v);
        ++a;
    } while (a != content.end());
    return p[p.size() / 2];                  // n/2, the upper middle when even
}

// Counts distinct link targets, not albums, so the start title counts only if a followed link
// leads back to it. Marking a target before pushing it is what ends a cycle: A to B plus B to A
// gives 2.
static int walk(std::list<Album>& albums, const std::string& from) {
    std::map<std::string, bool> done;        // titles already counted
    std::stack<std::string> st;
    st.push(from);
    int counted = 0;
    do {
        std::string t = st.top();
        st.pop();
        for (std::list<Album>::iterator b = albums.begin(); b != albums.end(); ++b) {
            if (b->getTitolo() == t && !done[b->getCollegamentoA()]) {
                done[b->getCollegamentoA()] = true;
                counted++;
                st.push(b->getCollegamentoA());  // expand it later
            }
        }
    } while (!st.empty());
    return counted;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    int most = -1;
    std::list<Album>::iterator a = content.begin();
    do {
        // Each start has at least its own album's link to count, so the result is 1 or more and
        // replaces the initial -1.
        int c = walk(content, a->getTitolo());
        if (c > most) most = c;          // keep the biggest
        ++a;
    } while (a != content.end());
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return walk(content, content.front().getTitolo());  // from the first title
}
