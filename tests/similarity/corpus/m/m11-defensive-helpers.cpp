#include "ArchivioMusicale.h"

#include <cassert>
#include <set>
#include <string>
#include <vector>

namespace {

// The value every query returns when the archive holds no album.
const int kEmptyArchive = -1;

// Counts how many albums of the list were written by the given author.
int countAlbumsOf(const std::list<Album>& albums, const std::string& author) {
    int count = 0;
    for (const Album& album : albums) {
        if (album.getAutore() == author) {
            ++count;
        }
    }
    return count;
}

// Adds up the prices of the albums written by the given author.
int totalPriceOf(const std::list<Album>& albums, const std::string& author) {
    int total = 0;
    for (const Album& album : albums) {
        if (album.getAutore() == author) {
            total += album.getPrezzo();
        }
    }
    return total;
}

// Finds the author with the most albums; on a tie the one met first wins,
// because only a strictly larger count replaces the current leader.
std::string leadingAuthor(const std::list<Album>& albums) {
    assert(!albums.empty());
    std::string leader = albums.front().getAutore();
    int leaderCount = countAlbumsOf(albums, leader);
    for (const Album& album : albums) {
        const int count = countAlbumsOf(albums, album.getAutore());
        if (count > leaderCount) {
            leader = album.getAutore();
            leaderCount = count;
        }
    }
    return leader;
}

// Orders albums by price, then by kind, as the sorted copy needs.
bool cheaperThan(const Album& left, const Album& right) {
    if (left.getPrezzo() != right.getPrezzo()) {
        return left.getPrezzo() < right.getPrezzo();
    }
    return left.getTipo() < right.getTipo();
}

// Returns the album at the given 0-based position of the list.
const Album& albumAt(const std::list<Album>& albums, std::size_t position) {
    assert(position < albums.size());
    std::list<Album>::const_iterator cursor = albums.begin();
    for (std::size_t step = 0; step < position; ++step) {
        ++cursor;
    }
    return *cursor;
}

// Collects the links of every album whose title is the given one.
std::vector<std::string> linksLeavingTitle(const std::list<Album>& albums,
                                           const std::string& title) {
    std::vector<std::string> links;
    for (const Album& album : albums) {
        if (album.getTitolo() == title) {
            links.push_back(album.getCollegamentoA());
        }
    }
    return links;
}

// Depth-first visit: marks every title reachable from `title` in `visited`.
void visitLinksFrom(const std::list<Album>& albums, const std::string& title,
                    std::set<std::string>& visited) {
    const std::vector<std::string> links = linksLeavingTitle(albums, title);
    for (const std::string& link : links) {
        // A title already marked has been (or is being) expanded: skip it.
        if (visited.count(link) > 0) {
            continue;
        }
        visited.insert(link);
        visitLinksFrom(albums, link, visited);
    }
}

// Counts the distinct titles reachable from the start title by one or more links.
int countReachableTitles(const std::list<Album>& albums, const std::string& startTitle) {
    std::set<std::string> visited;
    visitLinksFrom(albums, startTitle, visited);
    // The start link of any album with this title is always reached.
    assert(!visited.empty() || linksLeavingTitle(albums, startTitle).empty());
    return static_cast<int>(visited.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    // Step 1: an empty archive has no leading author.
    if (content.empty()) {
        return kEmptyArchive;
    }
    // Step 2: find the author with the most albums.
    const std::string leader = leadingAuthor(content);
    // Step 3: add up that author's prices.
    return totalPriceOf(content, leader);
}

int ArchivioMusicale::metodo2() {
    // Step 1: an empty archive has no middle price.
    if (content.empty()) {
        return kEmptyArchive;
    }
    // Step 2: sort a copy, never the archive's own list.
    std::list<Album> sortedCopy = content;
    sortedCopy.sort(cheaperThan);
    // Step 3: the middle position is n/2, counting from 0.
    const std::size_t middle = sortedCopy.size() / 2;
    return albumAt(sortedCopy, middle).getPrezzo();
}

int ArchivioMusicale::metodo3() {
    // Step 1: an empty archive has no titles to start from.
    if (content.empty()) {
        return kEmptyArchive;
    }
    // Step 2: try every album's title as the start and keep the largest count.
    int largest = kEmptyArchive;
    for (const Album& album : content) {
        const int reached = countReachableTitles(content, album.getTitolo());
        if (reached > largest) {
            largest = reached;
        }
    }
    assert(largest >= 1);
    return largest;
}

int ArchivioMusicale::metodo4() {
    // Step 1: an empty archive has no first album.
    if (content.empty()) {
        return kEmptyArchive;
    }
    // Step 2: start from the first album's title.
    const std::string firstTitle = content.front().getTitolo();
    return countReachableTitles(content, firstTitle);
}
