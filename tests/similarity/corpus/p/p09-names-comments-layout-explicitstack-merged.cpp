/*
 * Four queries over `content`, each giving -1 when it is empty. The author query counts albums per
 * author and then totals the winner's prices in a separate pass; the price query feeds a vector
 * that putPriceInOrder keeps sorted after every insertion. The title queries share
 * reachableTitleCount, a depth-first walk with an explicit stack that rescans the album list for
 * each title it expands.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>

/* ===== helpers ===== */

/* counts the albums of one author */
static int albumCountForAuthor(const std::list<Album>& theAlbums, const std::string& wantedAuthor) {
  int numberOfAlbums = 0;
  std::list<Album>::const_iterator cursor = theAlbums.begin();
  while (cursor != theAlbums.end()) {
    if (cursor->getAutore() == wantedAuthor) numberOfAlbums = numberOfAlbums + 1;
    ++cursor;
  }
  return numberOfAlbums;
}

/* adds up the prices of one author */
static int priceTotalForAuthor(const std::list<Album>& theAlbums, const std::string& wantedAuthor) {
  int sumOfPrices = 0;
  std::list<Album>::const_iterator cursor = theAlbums.begin();
  while (cursor != theAlbums.end()) {
    if (cursor->getAutore() == wantedAuthor) sumOfPrices = sumOfPrices + cursor->getPrezzo();
    ++cursor;
  }
  return sumOfPrices;
}

/* puts a price into an already sorted vector at its place */
static void putPriceInOrder(std::vector<int>& sortedPrices, int newPrice) {
  // The push only makes room at the end; the loop then shifts larger prices right until the gap is
  // in place. Adding 5 to 3, 7, 9 moves 9 and 7, and 5 lands at index 1.
  sortedPrices.push_back(newPrice);
  int place = (int)sortedPrices.size() - 1;
  // The strict comparison stops at an equal price, and place > 0 guards the read at place - 1.
  while (place > 0 && sortedPrices[place - 1] > newPrice) {
    sortedPrices[place] = sortedPrices[place - 1];
    place = place - 1;
  }
  sortedPrices[place] = newPrice;
}

/* number of titles reachable with one or more links, using our own stack
   (the "already visited" check is done right here) */
static int reachableTitleCount(const std::list<Album>& theAlbums, const std::string& beginning) {
  std::vector<std::string> titlesToExpand(1, beginning);
  std::vector<std::string> visitedTitles;
  while (!titlesToExpand.empty()) {
    // Copied before the erase, which destroys the stack's last element.
    std::string expanding = titlesToExpand.back();
    titlesToExpand.erase(titlesToExpand.end() - 1);
    // The scan covers the whole list, because several albums may share the title and each one's
    // link has to be followed.
    std::list<Album>::const_iterator cursor = theAlbums.begin();
    while (cursor != theAlbums.end()) {
      if (cursor->getTitolo() == expanding) {
        std::string linkedTitle = cursor->getCollegamentoA();
        bool alreadyThere = false;
        for (unsigned int position = 0; position < visitedTitles.size(); position++) {
          if (visitedTitles[position] == linkedTitle) {
            alreadyThere = true;
          }
        }
        if (!alreadyThere) {
          // Recorded at the moment of stacking, so no linked title is stacked twice and cycles
          // end. `beginning` is on the stack but not recorded, so it counts only if some link
          // leads back: A->A gives 1, A->B alone also gives 1.
          visitedTitles.push_back(linkedTitle);
          titlesToExpand.push_back(linkedTitle);
        }
      }
      ++cursor;
    }
  }
  return (int)visitedTitles.size();
}

/* ===== the four queries ===== */

int ArchivioMusicale::metodo1() {
  if (content.size() == 0) return -1;
  std::string mostPresentAuthor = "";
  // Lies below every real count, so the first album always replaces both starting values.
  int highestAlbumCount = -1;
  std::list<Album>::const_iterator cursor = content.begin();
  while (cursor != content.end()) {
    int albumsOfThisAuthor = albumCountForAuthor(content, cursor->getAutore());
    /* strictly greater, so that the author seen first keeps a tie */
    if (albumsOfThisAuthor > highestAlbumCount) {
      highestAlbumCount = albumsOfThisAuthor;
      mostPresentAuthor = cursor->getAutore();
    }
    ++cursor;
  }
  return priceTotalForAuthor(content, mostPresentAuthor);
}

int ArchivioMusicale::metodo2() {
  if (content.size() == 0) return -1;
  std::vector<int> sortedPrices;
  std::list<Album>::const_iterator cursor = content.begin();
  while (cursor != content.end()) {
    putPriceInOrder(sortedPrices, cursor->getPrezzo());
    ++cursor;
  }
  // Integer division picks the upper middle for an even count: 4 prices give index 2, 5 prices
  // also give 2.
  int middlePosition = (int)sortedPrices.size() / 2;
  return sortedPrices[middlePosition];
}

int ArchivioMusicale::metodo3() {
  if (content.size() == 0) return -1;
  int winningCount = -1;
  std::list<Album>::const_iterator cursor = content.begin();
  while (cursor != content.end()) {
    // Each title starts a fresh walk with its own visited list, so the counts do not influence one
    // another; albums with the same title repeat the same count.
    int countForThisTitle = reachableTitleCount(content, cursor->getTitolo());
    if (countForThisTitle > winningCount) winningCount = countForThisTitle;
    ++cursor;
  }
  return winningCount;
}

int ArchivioMusicale::metodo4() {
  if (content.size() == 0) return -1;
  std::string firstAlbumTitle = content.front().getTitolo();
  return reachableTitleCount(content, firstAlbumTitle);
}
