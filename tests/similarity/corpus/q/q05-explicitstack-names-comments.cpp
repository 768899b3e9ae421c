/*
 * Runs the four queries by scanning the list repeatedly through iterator pairs, without building
 * an index. One group of helpers picks the artist with most albums and adds up the prices; explore
 * counts names reachable through links, with expandInto feeding its stack. The public methods
 * return -1 on an empty list before any helper runs, so the selection and the front access have an
 * album to work on.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using It = std::list<Album>::const_iterator;

// sum of the prices of one artist
static int priceTotal(It cur, It stop, const std::string& artist) {
    int total = 0;
    while (cur != stop) {
        if (cur->getAutore() == artist) total += cur->getPrezzo();
        cur = std::next(cur);
    }
    return total;
}

// number of albums of one artist
static int albumTotal(It cur, It stop, const std::string& artist) {
    int total = 0;
    while (cur != stop) {
        if (cur->getAutore() == artist) total = total + 1;
        cur = std::next(cur);
    }
    return total;
}

// Recounts the whole range from head for each album, so the work is quadratic in the list length.
// cur advances while head stays fixed; counting from cur would miss earlier albums.
static std::string topArtist(It cur, It head, It stop) {
    std::string best = "";
    int bestAlbums = -1;
    while (cur != stop) {
        int mine = albumTotal(head, stop, cur->getAutore());
        // Starting from -1 lets the first album take the lead, and the strict comparison lets it
        // keep it on a tie.
        if (mine > bestAlbums) {
            best = cur->getAutore();
            bestAlbums = mine;
        }
        cur = std::next(cur);
    }
    return best;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::string artist = topArtist(content.begin(), content.begin(), content.end());
    return priceTotal(content.begin(), content.end(), artist);
}

static std::vector<int> gatherPrices(It cur, It stop) {
    std::vector<int> out;
    while (cur != stop) {
        out.push_back(cur->getPrezzo());
        cur = std::next(cur);
    }
    return out;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> values = gatherPrices(content.begin(), content.end());
    // Puts the value of sorted position size / 2 in its place without ordering the rest. For 8, 2,
    // 6 that is index 1, value 6; an even count yields the upper middle value.
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// push every unseen link of the albums called `title`
static void expandInto(It cur, It stop, const std::string& title, std::set<std::string>& known,
                       std::vector<std::string>& stack) {
    while (cur != stop) {
        // The title test must come first: short-circuiting keeps links of other albums out of
        // known, which would otherwise be counted as reached.
        if (cur->getTitolo() == title && known.insert(cur->getCollegamentoA()).second)
            stack.push_back(cur->getCollegamentoA());
        cur = std::next(cur);
    }
}

// from goes on the stack but not into known, so a title that links to itself gives 1 and its name
// is expanded a second time without effect.
static int explore(const std::list<Album>& albums, const std::string& from) {
    std::vector<std::string> stack{from};
    std::set<std::string> known;
    while (!stack.empty()) {
        // A copy is needed, since expandInto pushes onto this same stack while still comparing
        // against title.
        std::string title = stack.back();
        stack.pop_back();
        expandInto(albums.begin(), albums.end(), title, known, stack);
    }
    return static_cast<int>(known.size());
}

static int widest(const std::list<Album>& albums, It cur) {
    int best = -1;
    while (cur != albums.end()) {
        best = std::max(best, explore(albums, cur->getTitolo()));
        cur = std::next(cur);
    }
    return best;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    return widest(content, content.begin());
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return explore(content, content.front().getTitolo());
}
