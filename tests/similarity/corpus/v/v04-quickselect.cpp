#include "ArchivioMusicale.h"

#include <string>
#include <utility>
#include <vector>

// Returns the k-th smallest element (0-based) of xs; works on its own copy.
static int kthSmallest(std::vector<int> xs, int k) {
    int lo = 0;
    int hi = static_cast<int>(xs.size()) - 1;
    while (lo < hi) {
        int pivot = xs[(lo + hi) / 2];
        int l = lo;
        int r = hi;
        while (l <= r) {
            while (xs[l] < pivot) ++l;
            while (xs[r] > pivot) --r;
            if (l <= r) {
                std::swap(xs[l], xs[r]);
                ++l;
                --r;
            }
        }
        if (k <= r) {
            hi = r;
        } else if (k >= l) {
            lo = l;
        } else {
            return xs[k];
        }
    }
    return xs[k];
}

// Index of s in set, or -1.
static int indexOf(const std::vector<std::string>& set, const std::string& s) {
    for (std::size_t i = 0; i < set.size(); ++i)
        if (set[i] == s) return static_cast<int>(i);
    return -1;
}

// |R(s)| where R is the least set containing the successors of s and closed
// under taking successors: iterate until a full pass adds nothing.
static int imageSize(const std::list<Album>& albums, const std::string& s) {
    std::vector<std::string> image;
    bool grew = true;
    while (grew) {
        grew = false;
        for (const Album& a : albums) {
            bool fromImage = a.getTitolo() == s || indexOf(image, a.getTitolo()) >= 0;
            if (fromImage && indexOf(image, a.getCollegamentoA()) < 0) {
                image.push_back(a.getCollegamentoA());
                grew = true;
            }
        }
    }
    return static_cast<int>(image.size());
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<std::string> authors;
    std::vector<int> multiplicity;
    std::vector<int> mass;
    for (const Album& a : content) {
        int idx = indexOf(authors, a.getAutore());
        if (idx < 0) {
            authors.push_back(a.getAutore());
            multiplicity.push_back(0);
            mass.push_back(0);
            idx = static_cast<int>(authors.size()) - 1;
        }
        multiplicity[idx] += 1;
        mass[idx] += a.getPrezzo();
    }
    // authors are in order of first appearance, so the first maximum wins ties
    std::size_t argmax = 0;
    for (std::size_t i = 1; i < authors.size(); ++i)
        if (multiplicity[i] > multiplicity[argmax]) argmax = i;
    return mass[argmax];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> prices;
    for (const Album& a : content) prices.push_back(a.getPrezzo());
    return kthSmallest(prices, static_cast<int>(prices.size()) / 2);
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    int sup = 0;
    for (const Album& a : content) {
        int m = imageSize(content, a.getTitolo());
        if (m > sup) sup = m;
    }
    return sup;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return imageSize(content, content.front().getTitolo());
}
