#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

/*
 * Queries 3 and 4 as linear algebra over booleans: let M be the adjacency
 * matrix of the link relation on the set V of titles (album titles and link
 * targets). The transitive closure M+ = M + M^2 + ... is computed with
 * Warshall's algorithm; |R(v)| is the number of ones in row v of M+.
 */

typedef std::vector<std::vector<bool>> BoolMatrix;

static int position(const std::vector<std::string>& V, const std::string& v) {
    return static_cast<int>(std::lower_bound(V.begin(), V.end(), v) - V.begin());
}

static std::vector<std::string> nodes(const std::list<Album>& L) {
    std::vector<std::string> V;
    for (std::list<Album>::const_iterator a = L.begin(); a != L.end(); ++a) {
        V.push_back(a->getCollegamentoA());
        V.push_back(a->getTitolo());
    }
    std::sort(V.begin(), V.end());
    V.erase(std::unique(V.begin(), V.end()), V.end());
    return V;
}

static int ones(const BoolMatrix& M, int r) {
    return static_cast<int>(std::count(M[r].begin(), M[r].end(), true));
}

static BoolMatrix transitive(const std::list<Album>& L, const std::vector<std::string>& V) {
    const int d = static_cast<int>(V.size());
    BoolMatrix M(d, std::vector<bool>(d, false));
    for (std::list<Album>::const_iterator a = L.begin(); a != L.end(); ++a) {
        M[position(V, a->getTitolo())][position(V, a->getCollegamentoA())] = true;
    }
    for (int p = 0; p < d; ++p) {
        for (int r = 0; r < d; ++r) {
            if (!M[r][p]) {
                continue;
            }
            for (int c = 0; c < d; ++c) {
                if (M[p][c]) {
                    M[r][c] = true;
                }
            }
        }
    }
    return M;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    const std::vector<Album> A(content.begin(), content.end());
    // author -> (number of albums, position of the first album)
    std::map<std::string, std::pair<int, int>> freq;
    for (size_t i = 0; i < A.size(); ++i) {
        std::map<std::string, std::pair<int, int>>::iterator f = freq.find(A[i].getAutore());
        if (f != freq.end()) {
            f->second.first++;
        } else {
            freq[A[i].getAutore()] = std::make_pair(1, static_cast<int>(i));
        }
    }
    // argmax of the count, the smallest first position on ties
    int maxCount = 0, minPos = 0;
    std::string argmax;
    for (std::map<std::string, std::pair<int, int>>::const_iterator e = freq.begin();
         e != freq.end(); ++e) {
        if (e->second.first > maxCount ||
            (e->second.first == maxCount && e->second.second < minPos)) {
            maxCount = e->second.first;
            minPos = e->second.second;
            argmax = e->first;
        }
    }
    int s = 0;
    for (size_t i = 0; i < A.size(); ++i) {
        if (A[i].getAutore() == argmax) {
            s += A[i].getPrezzo();
        }
    }
    return s;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    const int half = static_cast<int>(content.size()) / 2;
    // the price distribution as a histogram; walk the cumulative sum up to n/2
    std::map<int, int> hist;
    for (std::list<Album>::const_iterator a = content.begin(); a != content.end(); ++a) {
        hist[a->getPrezzo()]++;
    }
    int cum = 0;
    for (std::map<int, int>::const_iterator b = hist.begin(); b != hist.end(); ++b) {
        cum += b->second;
        if (cum > half) {
            return b->first;
        }
    }
    return hist.rbegin()->first;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    const std::vector<std::string> V = nodes(content);
    const BoolMatrix P = transitive(content, V);
    return ones(P, position(V, content.front().getTitolo()));
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    const std::vector<std::string> V = nodes(content);
    const BoolMatrix P = transitive(content, V);
    const std::vector<Album> A(content.begin(), content.end());
    int top = 0;
    for (size_t i = 0; i < A.size(); ++i) {
        top = std::max(top, ones(P, position(V, A[i].getTitolo())));
    }
    return top;
}
