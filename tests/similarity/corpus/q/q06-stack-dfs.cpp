/*
 * Computes the queries by scanning the list in place, with sets and a stack as the only working
 * storage. visitCount explores links depth first and serves both link queries, once for the first
 * title and once per distinct title for the maximum. The author query counts before it sums, and
 * the median relies on multiset ordering. Each method returns -1 for an empty list.
 */
#include "ArchivioMusicale.h"

#include <set>
#include <stack>
#include <string>
#include <vector>

namespace {

int visitCount(std::list<Album>& albums, const std::string& root) {
    std::set<std::string> visited;
    std::stack<std::string> st;
    st.push(root);
    while (!st.empty()) {
        // A copy, since pop destroys the top element and node is compared during the whole scan.
        std::string node = st.top();
        st.pop();
        for (std::list<Album>::iterator it = albums.begin(); it != albums.end(); ++it) {
            if (it->getTitolo() != node) continue;
            std::string next = it->getCollegamentoA();
            if (visited.find(next) == visited.end()) {
                // A name is marked as soon as it is pushed, so it is stacked at most once and the
                // loop ends on cyclic links. The root is not marked, so a self-link still counts
                // as 1.
                visited.insert(next);
                st.push(next);
            }
        }
    }
    return static_cast<int>(visited.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // Stands for no album yet. Any album has a count of at least 1, so the first round sets a real
    // position before bestIt is dereferenced.
    std::list<Album>::iterator bestIt = content.end();
    int bestN = 0;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        int n = 0;
        for (std::list<Album>::iterator jt = content.begin(); jt != content.end(); ++jt)
            if (jt->getAutore() == it->getAutore()) ++n;
        // On equal counts the earlier album stays, which settles ties by list order.
        if (n > bestN) {
            bestN = n;
            bestIt = it;
        }
    }
    int total = 0;
    for (std::list<Album>::iterator jt = content.begin(); jt != content.end(); ++jt)
        if (jt->getAutore() == bestIt->getAutore()) total += jt->getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // Duplicates have to be kept, or repeated prices would shift the middle: 3, 3, 8 must give 3,
    // whereas a plain set would give 8.
    std::multiset<int> sorted;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        sorted.insert(it->getPrezzo());
    std::multiset<int>::iterator mid = sorted.begin();
    for (std::size_t i = 0; i < sorted.size() / 2; ++i) ++mid;
    return *mid;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::set<std::string> tried;
    int result = -1;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        // albums with the same title give the same walk
        if (!tried.insert(it->getTitolo()).second) continue;
        // visitCount starts with an empty visited set each time, so one start cannot reduce the
        // count of the next.
        int n = visitCount(content, it->getTitolo());
        if (n > result) result = n;
    }
    return result;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return visitCount(content, content.begin()->getTitolo());
}
