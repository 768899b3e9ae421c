#include "ArchivioMusicale.h"

#include <string>
#include <vector>

namespace {

typedef std::vector<std::vector<char>> Matrix;

// The vertex set V: the distinct titles and link targets, in order of appearance.
int vertexIndex(std::vector<std::string>& V, const std::string& t) {
    for (int k = 0; k < static_cast<int>(V.size()); ++k)
        if (V[k] == t) return k;
    V.push_back(t);
    return static_cast<int>(V.size()) - 1;
}

// R = A^+ : R[i][j] = 1 iff there is a path of length >= 1 from i to j.
Matrix transitiveClosure(std::list<Album>& albums, std::vector<std::string>& V) {
    std::vector<std::pair<int, int>> E;
    for (const Album& x : albums) {
        const int i = vertexIndex(V, x.getTitolo());
        const int j = vertexIndex(V, x.getCollegamentoA());
        E.push_back({i, j});
    }
    const int n = static_cast<int>(V.size());
    Matrix R(n, std::vector<char>(n, 0));
    for (const auto& e : E) R[e.first][e.second] = 1;
    for (int k = 0; k < n; ++k)
        for (int i = 0; i < n; ++i)
            if (R[i][k])
                for (int j = 0; j < n; ++j)
                    if (R[k][j]) R[i][j] = 1;
    return R;
}

int rowWeight(const Matrix& R, int i) {
    int w = 0;
    for (char c : R[i]) w += c;
    return w;
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // argmax over albums of the multiplicity of its author; the first maximiser is kept
    int m = 0;
    std::string a;
    for (const Album& x : content) {
        int mult = 0;
        for (const Album& y : content) mult += (y.getAutore() == x.getAutore());
        if (mult > m) {
            m = mult;
            a = x.getAutore();
        }
    }
    int sigma = 0;
    for (const Album& y : content)
        if (y.getAutore() == a) sigma += y.getPrezzo();
    return sigma;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // the element of rank n/2 is the smallest p with #{q <= p} > n/2
    const int n = static_cast<int>(content.size());
    for (const Album& x : content) {
        int le = 0, lt = 0;
        for (const Album& y : content) {
            le += (y.getPrezzo() <= x.getPrezzo());
            lt += (y.getPrezzo() < x.getPrezzo());
        }
        if (lt <= n / 2 && n / 2 < le) return x.getPrezzo();
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::vector<std::string> V;
    const Matrix R = transitiveClosure(content, V);
    int sup = 0;
    for (int i = 0; i < static_cast<int>(V.size()); ++i) {
        const int w = rowWeight(R, i);
        if (w > sup) sup = w;
    }
    return sup;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::vector<std::string> V;
    const Matrix R = transitiveClosure(content, V);
    return rowWeight(R, 0);
}
