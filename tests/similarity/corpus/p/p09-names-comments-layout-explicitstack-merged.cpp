#include "ArchivioMusicale.h"
#include <string>
#include <vector>

/* ===== helpers ===== */

/* counts the albums of one author */
static int albumCountForAuthor(const std::list<Album>& theAlbums, const std::string& wantedAuthor) {
  int numberOfAlbums = 0;
  std::list<Album>::const_iterator current = theAlbums.begin();
  while (current != theAlbums.end()) {
    if (current->getAutore() == wantedAuthor) numberOfAlbums = numberOfAlbums + 1;
    ++current;
  }
  return numberOfAlbums;
}

/* adds up the prices of one author */
static int priceTotalForAuthor(const std::list<Album>& theAlbums, const std::string& wantedAuthor) {
  int sumOfPrices = 0;
  std::list<Album>::const_iterator current = theAlbums.begin();
  while (current != theAlbums.end()) {
    if (current->getAutore() == wantedAuthor) sumOfPrices = sumOfPrices + current->getPrezzo();
    ++current;
  }
  return sumOfPrices;
}

/* puts a price into an already sorted vector at its place */
static void putPriceInOrder(std::vector<int>& sortedPrices, int newPrice) {
  sortedPrices.push_back(newPrice);
  int place = (int)sortedPrices.size() - 1;
  while (place > 0 && sortedPrices[place - 1] > newPrice) {
    sortedPrices[place] = sortedPrices[place - 1];
    place = place - 1;
  }
  sortedPrices[place] = newPrice;
}

/* number of titles reachable with one or more links, using our own stack
   (the "already visited" check is done right here) */
static int reachableTitleCount(const std::list<Album>& theAlbums, const std::string& startTitle) {
  std::vector<std::string> visitedTitles;
  std::vector<std::string> titlesToExpand;
  titlesToExpand.push_back(startTitle);
  while (!titlesToExpand.empty()) {
    std::string expanding = titlesToExpand.back();
    titlesToExpand.pop_back();
    std::list<Album>::const_iterator current = theAlbums.begin();
    while (current != theAlbums.end()) {
      if (current->getTitolo() == expanding) {
        std::string linkedTitle = current->getCollegamentoA();
        bool alreadyThere = false;
        for (unsigned int position = 0; position < visitedTitles.size(); position++) {
          if (visitedTitles[position] == linkedTitle) {
            alreadyThere = true;
          }
        }
        if (!alreadyThere) {
          visitedTitles.push_back(linkedTitle);
          titlesToExpand.push_back(linkedTitle);
        }
      }
      ++current;
    }
  }
  return (int)visitedTitles.size();
}

/* ===== the four queries ===== */

int ArchivioMusicale::metodo1() {
  if (content.size() == 0) return -1;
  std::string mostPresentAuthor = "";
  int highestAlbumCount = -1;
  std::list<Album>::const_iterator current = content.begin();
  while (current != content.end()) {
    int albumsOfThisAuthor = albumCountForAuthor(content, current->getAutore());
    /* strictly greater, so that the author seen first keeps a tie */
    if (albumsOfThisAuthor > highestAlbumCount) {
      highestAlbumCount = albumsOfThisAuthor;
      mostPresentAuthor = current->getAutore();
    }
    ++current;
  }
  return priceTotalForAuthor(content, mostPresentAuthor);
}

int ArchivioMusicale::metodo2() {
  if (content.size() == 0) return -1;
  std::vector<int> sortedPrices;
  std::list<Album>::const_iterator current = content.begin();
  while (current != content.end()) {
    putPriceInOrder(sortedPrices, current->getPrezzo());
    ++current;
  }
  int middlePosition = (int)sortedPrices.size() / 2;
  return sortedPrices[middlePosition];
}

int ArchivioMusicale::metodo3() {
  if (content.size() == 0) return -1;
  int bestCount = -1;
  std::list<Album>::const_iterator current = content.begin();
  while (current != content.end()) {
    int countForThisTitle = reachableTitleCount(content, current->getTitolo());
    if (countForThisTitle > bestCount) bestCount = countForThisTitle;
    ++current;
  }
  return bestCount;
}

int ArchivioMusicale::metodo4() {
  if (content.size() == 0) return -1;
  std::string firstAlbumTitle = content.front().getTitolo();
  return reachableTitleCount(content, firstAlbumTitle);
}
