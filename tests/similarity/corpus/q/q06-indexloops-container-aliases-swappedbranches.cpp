/*
 * Copies the list into a vector in each query so that albums can be addressed by index, then works
 * with nested loops. Author counts and link targets are found by full scans, the median by
 * stepping through a multiset, and both link queries go through visitCount. Empty content returns
 * -1 before the copy is made.
 */
#include "ArchivioMusicale.h"

#include <set>
#include <stack>
#include <string>
#include <vector>

typedef std::vector<Album> Albums;
typedef std::set<std::string> VisitedSet;

namespace {

// root is pushed but not recorded as visited; it counts only if an album links back to it.
int visitCount(const Albums& albums, const std::string& root) {
    VisitedSet visited;
    std::stack<std::string> st;
    st.push(root);
    while (!st.empty()) {
        std::string node = st.top();
        st.pop();
        for (std::size_t i = 0; i < albums.size(); ++i) {
            if (albums[i].getTitolo() == node) {
                std::string next = albums[i].getCollegamentoA();
                if (visited.find(next) != visited.end()) continue;
                // Marking at push time, not at pop time, keeps a name with several incoming links
                // from being stacked twice.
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
    Albums v(content.begin(), content.end());
    // v.size() is a placeholder, not a usable index. The first round counts at least one album,
    // which beats bestN = 0, so best is valid before it is used below.
    std::size_t best = v.size();
    int bestN = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        int n = 0;
        for (std::size_t j = 0; j < v.size(); ++j)
            if (v[j].getAutore() == v[i].getAutore()) ++n;
        // Skipping equal counts keeps the earliest author on a tie.
        if (n <= bestN) continue;
        bestN = n;
        best = i;
    }
    int total = 0;
    for (std::size_t j = 0; j < v.size(); ++j)
        if (v[j].getAutore() == v[best].getAutore()) total += v[j].getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    Albums v(content.begin(), content.end());
    std::multiset<int> sorted;
    for (std::size_t i = 0; i < v.size(); ++i) sorted.insert(v[i].getPrezzo());
    std::multiset<int>::iterator mid = sorted.begin();
    // Multiset iterators have no random access, hence the single steps. Sizes 4 and 5 both advance
    // twice.
    for (std::size_t i = 0; i < sorted.size() / 2; ++i) ++mid;
    return *mid;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Albums v(content.begin(), content.end());
    VisitedSet tried;
    int result = -1;
    for (std::size_t i = 0; i < v.size(); ++i) {
        // Repeated titles would give the same count, so each distinct title is walked once.
        if (tried.insert(v[i].getTitolo()).second) {
            int n = visitCount(v, v[i].getTitolo());
            if (n > result) result = n;
        }
    }
    return result;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Albums v(content.begin(), content.end());
    return visitCount(v, v[0].getTitolo());
}
