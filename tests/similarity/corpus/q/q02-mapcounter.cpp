/*
 * Tallies albums in ordered maps and reads the answers from them: the price total of the author
 * with most albums, the median price, and the reach of links between titles. linksOf prepares the
 * map that reachFrom walks, once per call, even when metodo3 starts from every album. Empty
 * content gives -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;

    std::map<std::string, int> howMany;
    std::map<std::string, int> priceSum;
    for (const Album& album : content) {
        howMany[album.getAutore()]++;
        priceSum[album.getAutore()] += album.getPrezzo();
    }

    // walk in list order so the earliest author keeps a tie
    int top = 0;
    for (const Album& album : content) top = std::max(top, howMany[album.getAutore()]);
    for (const Album& album : content) {
        // The top count came from these same authors, so some album matches and the loop returns.
        if (howMany[album.getAutore()] == top) return priceSum[album.getAutore()];
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;

    std::map<int, int> priceCount;
    for (const Album& album : content) priceCount[album.getPrezzo()]++;

    int wanted = static_cast<int>(content.size()) / 2;
    int seen = 0;
    for (const auto& entry : priceCount) {
        seen += entry.second;
        // Strictly greater because wanted is a zero-based position: with 3 albums it is 1, and the
        // second cheapest is reached when seen is 2 or more.
        if (seen > wanted) return entry.first;
    }
    return -1;
}

using Links = std::map<std::string, std::vector<std::string>>;

static int reachFrom(Links& links, const std::string& origin) {
    std::map<std::string, int> hits;
    std::vector<std::string> todo{origin};
    while (!todo.empty()) {
        std::string here = todo.back();
        todo.pop_back();
        for (const std::string& next : links[here]) {
            // Post-increment yields 0 only on the first sight of a title, so a cycle cannot queue
            // it again. The origin gets no hit of its own and counts only if linked to.
            if (hits[next]++ == 0) todo.push_back(next);
        }
    }
    return static_cast<int>(hits.size());
}

static Links linksOf(const std::list<Album>& albums) {
    Links links;
    // Links are appended, so albums sharing a title keep all of theirs under one key.
    for (const Album& album : albums) links[album.getTitolo()].push_back(album.getCollegamentoA());
    return links;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;

    Links links = linksOf(content);
    int best = -1;
    for (const Album& album : content) best = std::max(best, reachFrom(links, album.getTitolo()));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Links links = linksOf(content);
    return reachFrom(links, content.front().getTitolo());
}
