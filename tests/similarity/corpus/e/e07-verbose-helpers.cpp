/*
 * Builds four album queries out of one-purpose helpers, with the member functions at the end just
 * guarding against an empty list and chaining the calls. One path counts albums per author and
 * then sums that author's prices, another copies the prices, sorts them and reads the middle one.
 * The link queries share a round-by-round expansion that is started from each album or from the
 * front one. Nothing is cached, so every call scans the list afresh.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

// ---------- small helpers used by the queries ----------

static bool isArchiveEmpty(const std::list<Album>& albums) {
    return albums.empty();
}

static bool sameAuthor(const Album& first, const Album& second) {
    return first.getAutore() == second.getAutore();
}

static bool hasAuthor(const Album& album, const std::string& author) {
    return album.getAutore() == author;
}

static bool hasTitle(const Album& album, const std::string& title) {
    return album.getTitolo() == title;
}

// An album taken from the same list matches itself, so for such a model the result is at least 1.
static int numberOfAlbumsLike(const std::list<Album>& albums, const Album& model) {
    int number = 0;
    for (const Album& album : albums) {
        if (sameAuthor(album, model)) {
            number = number + 1;
        }
    }
    return number;
}

static int totalPriceOfAuthor(const std::list<Album>& albums, const std::string& author) {
    int total = 0;
    for (const Album& album : albums) {
        if (hasAuthor(album, author)) {
            total = total + album.getPrezzo();
        }
    }
    return total;
}

static std::string mostFrequentAuthor(const std::list<Album>& albums) {
    std::string winner = "";
    // Starting below any real count lets the first album take the lead, so its author replaces the
    // empty string.
    int winnerCount = -1;
    for (const Album& album : albums) {
        int count = numberOfAlbumsLike(albums, album);
        // An equal count does not win, so among tied authors the one whose album comes first in
        // the list stays.
        bool beatsWinner = count > winnerCount;
        if (beatsWinner) {
            winnerCount = count;
            winner = album.getAutore();
        }
    }
    return winner;
}

static std::vector<int> collectPrices(const std::list<Album>& albums) {
    std::vector<int> prices;
    for (const Album& album : albums) {
        prices.push_back(album.getPrezzo());
    }
    return prices;
}

// Needs from to be a valid index. It returns from itself when no later value is smaller, as
// happens at the last position.
static int positionOfSmallest(const std::vector<int>& values, int from) {
    int smallest = from;
    for (int i = from + 1; i < static_cast<int>(values.size()); i++) {
        if (values[i] < values[smallest]) {
            smallest = i;
        }
    }
    return smallest;
}

static void swapValues(std::vector<int>& values, int i, int j) {
    int keep = values[i];
    values[i] = values[j];
    values[j] = keep;
}

// Before step i, the places 0 to i - 1 already hold the smallest values in order. For 5, 1, 3 the
// first swap gives 1, 5, 3 and the second 1, 3, 5.
static void selectionSort(std::vector<int>& values) {
    for (int i = 0; i < static_cast<int>(values.size()); i++) {
        swapValues(values, i, positionOfSmallest(values, i));
    }
}

// An odd count gives the exact middle, 5 to 2, and an even one the upper of the two middle places,
// 4 to 2.
static int middlePosition(int howMany) {
    return howMany / 2;
}

static bool contains(const std::vector<std::string>& titles, const std::string& title) {
    for (const std::string& t : titles) {
        if (t == title) {
            return true;
        }
    }
    return false;
}

// Several albums may share a title, so this gathers the link of each of them. The result is empty
// for a title no album bears, which ends that branch of the search.
static std::vector<std::string> linksOfTitle(const std::list<Album>& albums,
                                             const std::string& title) {
    std::vector<std::string> links;
    for (const Album& album : albums) {
        if (hasTitle(album, title)) {
            links.push_back(album.getCollegamentoA());
        }
    }
    return links;
}

// Grows the reached titles round by round: each round takes the titles added
// by the previous one and follows their links.
static int sizeOfReachableSet(const std::list<Album>& albums, const std::string& start) {
    std::vector<std::string> reached;
    std::vector<std::string> lastRound;
    // The start is put in the round but not in reached, so it is counted only if some link points
    // back to it.
    lastRound.push_back(start);
    while (!lastRound.empty()) {
        std::vector<std::string> thisRound;
        for (const std::string& title : lastRound) {
            for (const std::string& link : linksOfTitle(albums, title)) {
                // A title joins the next round only the first time it is reached, so cycles of
                // links die out and the loop ends.
                if (!contains(reached, link)) {
                    reached.push_back(link);
                    thisRound.push_back(link);
                }
            }
        }
        lastRound = thisRound;
    }
    return static_cast<int>(reached.size());
}

// The list must not be empty, since front() on an empty list is undefined; metodo4 checks this
// first.
static std::string titleOfFirstAlbum(const std::list<Album>& albums) {
    return albums.front().getTitolo();
}

// ---------- the queries ----------

int ArchivioMusicale::metodo1() {
    if (isArchiveEmpty(content)) {
        return -1;
    }
    std::string author = mostFrequentAuthor(content);
    return totalPriceOfAuthor(content, author);
}

int ArchivioMusicale::metodo2() {
    if (isArchiveEmpty(content)) {
        return -1;
    }
    std::vector<int> prices = collectPrices(content);
    selectionSort(prices);
    return prices[middlePosition(static_cast<int>(prices.size()))];
}

int ArchivioMusicale::metodo3() {
    if (isArchiveEmpty(content)) {
        return -1;
    }
    int largest = -1;
    for (const Album& album : content) {
        int size = sizeOfReachableSet(content, album.getTitolo());
        if (size > largest) {
            largest = size;
        }
    }
    return largest;
}

int ArchivioMusicale::metodo4() {
    if (isArchiveEmpty(content)) {
        return -1;
    }
    return sizeOfReachableSet(content, titleOfFirstAlbum(content));
}
