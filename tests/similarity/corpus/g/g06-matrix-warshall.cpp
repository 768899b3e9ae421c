#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

/*
 * Queries 3 and 4 as linear algebra over booleans: let A be the adjacency
 * matrix of the link relation on the set T of titles (album titles and link
 * targets). The transitive closure A+ = A + A^2 + ... is computed with
 * Warshall's algorithm; |R(s)| is the number of ones in row s of A+.
 */

typedef std::vector<std::vector<bool>> Matrix;

static std::vector<std::string> vertexSet(const std::list<Album>& albums) {
    std::vector<std::string> T;
    for (const Album& x : albums) {
        T.push_back(x.getTitolo());
        T.push_back(x.getCollegamentoA());
    }
    std::sort(T.begin(), T.end());
    T.erase(std::unique(T.begin(), T.end()), T.end());
    return T;
}

static int indexOf(const std::vector<std::string>& T, const std::string& t) {
    return static_cast<int>(std::lower_bound(T.begin(), T.end(), t) - T.begin());
}

static Matrix closure(const std::list<Album>& albums, const std::vector<std::string>& T) {
    const int n = static_cast<int>(T.size());
    Matrix A(n, std::vector<bool>(n, false));
    for (const Album& x : albums) {
        A[indexOf(T, x.getTitolo())][indexOf(T, x.getCollegamentoA())] = true;
    }
    for (int k = 0; k < n; ++k) {
        for (int i = 0; i < n; ++i) {
            if (!A[i][k]) {
                continue;
            }
            for (int j = 0; j < n; ++j) {
                if (A[k][j]) {
                    A[i][j] = true;
                }
            }
        }
    }
    return A;
}

static int rowWeight(const Matrix& A, int i) {
    return static_cast<int>(std::count(A[i].begin(), A[i].end(), true));
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    // author -> (number of albums, position of the first album)
    std::map<std::string, std::pair<int, int>> f;
    int pos = 0;
    for (const Album& x : content) {
        auto it = f.find(x.getAutore());
        if (it == f.end()) {
            f[x.getAutore()] = std::make_pair(1, pos);
        } else {
            it->second.first++;
        }
        ++pos;
    }
    // argmax of the count, the smallest first position on ties
    std::string arg;
    int bestCount = 0, bestPos = 0;
    for (const auto& e : f) {
        if (e.second.first > bestCount ||
            (e.second.first == bestCount && e.second.second < bestPos)) {
            arg = e.first;
            bestCount = e.second.first;
            bestPos = e.second.second;
        }
    }
    int sigma = 0;
    for (const Album& x : content) {
        if (x.getAutore() == arg) {
            sigma += x.getPrezzo();
        }
    }
    return sigma;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    // the price distribution as a histogram; walk the cumulative sum up to n/2
    std::map<int, int> h;
    for (const Album& x : content) {
        h[x.getPrezzo()]++;
    }
    const int m = static_cast<int>(content.size()) / 2;
    int F = 0;
    for (const auto& bin : h) {
        F += bin.second;
        if (F > m) {
            return bin.first;
        }
    }
    return h.rbegin()->first;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    const std::vector<std::string> T = vertexSet(content);
    const Matrix C = closure(content, T);
    int best = 0;
    for (const Album& x : content) {
        best = std::max(best, rowWeight(C, indexOf(T, x.getTitolo())));
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    const std::vector<std::string> T = vertexSet(content);
    const Matrix C = closure(content, T);
    return rowWeight(C, indexOf(T, content.front().getTitolo()));
}
