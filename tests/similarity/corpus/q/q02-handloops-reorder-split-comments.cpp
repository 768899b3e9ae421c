/*
 * Gets its figures from ordered maps filled in one pass over the albums, instead of rescanning the
 * list per question. Totals and counts per author serve metodo1, a price histogram serves metodo2,
 * and a title-to-links map drives the walks of metodo3 and metodo4. An empty archive yields -1.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <string>
#include <vector>

using Links = std::map<std::string, std::vector<std::string>>;

// builds title -> list of linked titles
static Links linksOf(const std::list<Album>& albums) {
    Links links;
    for (const Album& album : albums) links[album.getTitolo()].push_back(album.getCollegamentoA());
    return links;
}

// how many different titles can be reached from origin
static int reachFrom(Links& links, const std::string& origin) {
    std::map<std::string, int> hits;
    std::vector<std::string> todo{origin};
    while (!todo.empty()) {
        std::string here = todo.back();
        todo.pop_back();
        // Indexing creates an empty entry for a title no album has, so the walk stops there; this
        // is also why links is not const.
        for (const std::string& next : links[here]) {
            // A missing key starts at 0 and the old value is compared, so a title is queued on its
            // first hit only. Later hits raise the number but not the map's size, which is the
            // answer.
            if (hits[next]++ == 0) todo.push_back(next);
        }
    }
    return static_cast<int>(hits.size());
}

// largest number of albums one author has
static int mostAlbums(std::map<std::string, int>& howMany, const std::list<Album>& albums) {
    int top = 0;
    for (const Album& album : albums) {
        int mine = howMany[album.getAutore()];
        if (mine > top) top = mine;
    }
    return top;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;

    std::map<std::string, int> priceSum;
    std::map<std::string, int> howMany;
    for (const Album& album : content) {
        priceSum[album.getAutore()] += album.getPrezzo();
        howMany[album.getAutore()]++;
    }

    int top = mostAlbums(howMany, content);
    // first author in list order with that many albums
    for (const Album& album : content) {
        if (howMany[album.getAutore()] == top) return priceSum[album.getAutore()];
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;

    int wanted = static_cast<int>(content.size()) / 2;
    std::map<int, int> priceCount;
    for (const Album& album : content) priceCount[album.getPrezzo()]++;

    int seen = 0;
    // Keys come in ascending price, so the running count passes wanted at the sorted middle.
    // Prices 5, 5, 8, 9: wanted is 2, seen is 2 after price 5 and 3 after 8, giving 8.
    for (const auto& entry : priceCount) {
        seen += entry.second;
        if (seen > wanted) return entry.first;
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Links links = linksOf(content);
    return reachFrom(links, content.front().getTitolo());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;

    // Built once and shared by all the walks, since the links are the same for every start.
    Links links = linksOf(content);
    int best = -1;
    for (const Album& album : content) {
        int r = reachFrom(links, album.getTitolo());
        if (r > best) best = r;
    }
    return best;
}
