#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

/**
 * @brief Tells whether the archive has no albums at all.
 * @param albums the archive's list
 * @return true when the list is empty
 */
static bool isArchiveEmpty(const std::list<Album>& albums) { return albums.size() == 0; }

/**
 * @brief Tells whether an album was written by the given author.
 * @param album the album to look at
 * @param authorName the author to compare with
 * @return true when the names are equal
 */
static bool isWrittenBy(const Album& album, const std::string& authorName) {
    return album.getAutore() == authorName;
}

/**
 * @brief Counts the albums of one author.
 * @param albums the archive's list
 * @param authorName the author whose albums are counted
 * @return how many albums the author has
 */
static int countAlbumsOfAuthor(const std::list<Album>& albums, const std::string& authorName) {
    int numberOfAlbums = 0;
    for (std::list<Album>::const_iterator albumIterator = albums.begin();
         albumIterator != albums.end(); ++albumIterator) {
        if (isWrittenBy(*albumIterator, authorName)) {
            numberOfAlbums++;
        }
    }
    return numberOfAlbums;
}

/**
 * @brief Adds up the prices of one author's albums.
 * @param albums the archive's list
 * @param authorName the author whose prices are added
 * @return the total price
 */
static int sumPricesOfAuthor(const std::list<Album>& albums, const std::string& authorName) {
    int totalPrice = 0;
    for (std::list<Album>::const_iterator albumIterator = albums.begin();
         albumIterator != albums.end(); ++albumIterator) {
        if (isWrittenBy(*albumIterator, authorName)) {
            totalPrice += albumIterator->getPrezzo();
        }
    }
    return totalPrice;
}

/**
 * @brief Finds the author with the most albums.
 * @param albums the archive's list, not empty
 * @return the author; on a tie, the one whose first album comes first
 */
static std::string findMostFrequentAuthor(const std::list<Album>& albums) {
    std::string mostFrequentAuthor = albums.front().getAutore();
    int highestCount = countAlbumsOfAuthor(albums, mostFrequentAuthor);
    for (std::list<Album>::const_iterator albumIterator = albums.begin();
         albumIterator != albums.end(); ++albumIterator) {
        int currentCount = countAlbumsOfAuthor(albums, albumIterator->getAutore());
        if (currentCount > highestCount) {
            highestCount = currentCount;
            mostFrequentAuthor = albumIterator->getAutore();
        }
    }
    return mostFrequentAuthor;
}

int ArchivioMusicale::metodo1() {
    if (isArchiveEmpty(content)) {
        return -1;
    }
    std::string mostFrequentAuthor = findMostFrequentAuthor(content);
    return sumPricesOfAuthor(content, mostFrequentAuthor);
}

/**
 * @brief Collects the prices of all albums.
 * @param albums the archive's list
 * @return the prices, in list order
 */
static std::vector<int> collectAllPrices(const std::list<Album>& albums) {
    std::vector<int> allPrices;
    for (std::list<Album>::const_iterator albumIterator = albums.begin();
         albumIterator != albums.end(); ++albumIterator) {
        allPrices.push_back(albumIterator->getPrezzo());
    }
    return allPrices;
}

/**
 * @brief Gives the position of the middle element.
 * @param numberOfElements how many elements there are
 * @return numberOfElements / 2
 */
static std::size_t computeMiddlePosition(std::size_t numberOfElements) {
    return numberOfElements / 2;
}

int ArchivioMusicale::metodo2() {
    if (isArchiveEmpty(content)) {
        return -1;
    }
    std::vector<int> allPrices = collectAllPrices(content);
    std::stable_sort(allPrices.begin(), allPrices.end());
    return allPrices.at(computeMiddlePosition(allPrices.size()));
}

/**
 * @brief Collects the links of every album with the given title.
 * @param albums the archive's list
 * @param title the title to look for
 * @return the links, in list order
 */
static std::vector<std::string> collectLinksOfTitle(const std::list<Album>& albums,
                                                    const std::string& title) {
    std::vector<std::string> linksOfTitle;
    for (std::list<Album>::const_iterator albumIterator = albums.begin();
         albumIterator != albums.end(); ++albumIterator) {
        if (albumIterator->getTitolo() == title) {
            linksOfTitle.push_back(albumIterator->getCollegamentoA());
        }
    }
    return linksOfTitle;
}

/**
 * @brief Counts the distinct titles reachable with one or more links.
 * @param albums the archive's list
 * @param startTitle the title the walk starts from (not counted unless reached again)
 * @return the number of reachable titles
 */
static int countReachableTitles(const std::list<Album>& albums, const std::string& startTitle) {
    std::set<std::string> reachedTitles;
    std::deque<std::string> titlesWaiting;
    titlesWaiting.push_back(startTitle);
    while (!titlesWaiting.empty()) {
        std::string currentTitle = titlesWaiting.front();
        titlesWaiting.pop_front();
        std::vector<std::string> links = collectLinksOfTitle(albums, currentTitle);
        for (std::vector<std::string>::const_iterator linkIterator = links.begin();
             linkIterator != links.end(); ++linkIterator) {
            bool isNewTitle = reachedTitles.insert(*linkIterator).second;
            if (isNewTitle) {
                titlesWaiting.push_back(*linkIterator);
            }
        }
    }
    return static_cast<int>(reachedTitles.size());
}

int ArchivioMusicale::metodo3() {
    if (isArchiveEmpty(content)) {
        return -1;
    }
    int largestReachableCount = 0;
    for (std::list<Album>::const_iterator albumIterator = content.begin();
         albumIterator != content.end(); ++albumIterator) {
        int reachableCount = countReachableTitles(content, albumIterator->getTitolo());
        largestReachableCount = std::max(largestReachableCount, reachableCount);
    }
    return largestReachableCount;
}

int ArchivioMusicale::metodo4() {
    if (isArchiveEmpty(content)) {
        return -1;
    }
    return countReachableTitles(content, content.front().getTitolo());
}
