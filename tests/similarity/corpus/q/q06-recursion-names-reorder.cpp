/*
 * Derives the four results directly from the list with iterators. The link queries call reached,
 * which gives plunge an empty set to fill recursively and reports its size; the largest count is
 * the maximum over distinct titles. The price queries use a multiset for the median and nested
 * scans for the leading author. Each returns -1 when there are no albums.
 */
#include "ArchivioMusicale.h"

#include <set>
#include <string>

namespace {

void plunge(std::list<Album>& albums, const std::string& here, std::set<std::string>& done) {
    for (std::list<Album>::iterator it = albums.begin(); it != albums.end(); ++it) {
        if (it->getTitolo() != here) continue;
        std::string there = it->getCollegamentoA();
        if (done.find(there) == done.end()) {
            // Must precede the recursive call: with A to B and B to A, a later insertion would let
            // the two names call each other endlessly.
            done.insert(there);
            plunge(albums, there, done);
        }
    }
}

// from is not put into done here, so it is counted only when plunge meets it as a link target.
int reached(std::list<Album>& albums, const std::string& from) {
    std::set<std::string> done;
    plunge(albums, from, done);
    return static_cast<int>(done.size());
}

}  // namespace

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reached(content, content.begin()->getTitolo());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    int answer = -1;
    std::set<std::string> started;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        // Albums sharing a title lead to the same set, so later ones are skipped.
        if (!started.insert(it->getTitolo()).second) continue;
        int k = reached(content, it->getTitolo());
        if (k > answer) answer = k;
    }
    return answer;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::multiset<int> ordered;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        ordered.insert(it->getPrezzo());
    std::multiset<int>::iterator at = ordered.begin();
    // Goes to zero-based position size / 2: six prices advance three times, to the upper middle
    // one.
    for (std::size_t k = 0; k < ordered.size() / 2; ++k) ++at;
    return *at;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    int topCount = 0;
    // end() must not be dereferenced. The first album counts itself, exceeds topCount = 0 and
    // replaces it before the summing loop.
    std::list<Album>::iterator topAlbum = content.end();
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        int k = 0;
        for (std::list<Album>::iterator jt = content.begin(); jt != content.end(); ++jt)
            if (jt->getAutore() == it->getAutore()) ++k;
        // Strict comparison, so the earliest author wins among equals.
        if (k > topCount) {
            topAlbum = it;
            topCount = k;
        }
    }
    int sum = 0;
    for (std::list<Album>::iterator jt = content.begin(); jt != content.end(); ++jt)
        if (jt->getAutore() == topAlbum->getAutore()) sum += jt->getPrezzo();
    return sum;
}
