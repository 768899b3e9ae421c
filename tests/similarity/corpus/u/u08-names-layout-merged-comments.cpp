/*
 * Answers the four album queries on a vector copy of the list, each returning -1 if it holds
 * nothing. The leading author is found by computing count and total together, so no second pass is
 * needed for the winner. The link queries share one walk that rescans the records for each pending
 * title, and the middle price comes from taking the cheapest record again and again.
 */
#include "ArchivioMusicale.h"
#include <cstddef>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// a read-only copy, so the archive is never touched
std::vector<Album> copyOfArchive(const std::list<Album>& source) { return std::vector<Album>(source.begin(), source.end()); }

// both figures for one author in a single pass: how many albums, and their total price
std::pair<std::size_t, int> albumCountAndTotalForAuthor(const std::vector<Album>& records, const std::string& artist) {
  std::size_t albumCount = 0;
  int totalPrice = 0;
  for (std::size_t position = 0; position < records.size(); ++position) {
    const Album& record = records[position];
    // Skipping other authors here keeps both figures tied to the same records.
    if (record.getAutore() != artist) { continue; }
    ++albumCount;
    totalPrice += record.getPrezzo();
  }
  return std::make_pair(albumCount, totalPrice);
}

// depth-first: every link not yet reached is recorded and expanded later
int countReachableTitles(const std::vector<Album>& records, const std::string& originTitle) {
  std::unordered_set<std::string> visitedTitles;
  std::vector<std::string> pendingTitles;
  pendingTitles.push_back(originTitle);
  while (!pendingTitles.empty()) {
    // A copy, because the string inside the vector is destroyed by pop_back and the vector may
    // reallocate when titles are pushed below.
    const std::string currentTitle = pendingTitles.back();
    pendingTitles.pop_back();
    for (std::size_t position = 0; position < records.size(); ++position) {
      const Album& record = records[position];
      if (record.getTitolo() != currentTitle) { continue; }
      const std::string targetTitle = record.getCollegamentoA();
      // False for a title already reached, which is what stops circular links. The origin is not
      // in the set at first, so a loop back to it adds one and expands it once more, finding
      // nothing new.
      const bool insertedNow = visitedTitles.insert(targetTitle).second;
      if (!insertedNow) { continue; }
      pendingTitles.push_back(targetTitle);
    }
  }
  return static_cast<int>(visitedTitles.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
  const std::vector<Album> records = copyOfArchive(content);
  if (records.empty()) { return -1; }
  std::size_t bestCount = 0;
  int bestTotal = 0;
  for (std::size_t position = 0; position < records.size(); ++position) {
    const std::pair<std::size_t, int> figures = albumCountAndTotalForAuthor(records, records[position].getAutore());
    if (figures.first <= bestCount) { continue; }  // strict: an earlier author keeps a tie
    // Count and total change together; updating only one would pair one author's count with
    // another's price sum.
    bestCount = figures.first;
    bestTotal = figures.second;
  }
  return bestTotal;
}

int ArchivioMusicale::metodo2() {
  const std::vector<Album> records = copyOfArchive(content);
  if (records.empty()) { return -1; }
  // Zero-based: with 50, 20, 40, 10 it is 2, and the three rounds take 10, 20 and 40, so 40 is
  // returned.
  const std::size_t targetPosition = records.size() / 2;
  std::vector<bool> alreadyTaken(records.size(), false);
  int currentPrice = -1;
  // take the cheapest not-yet-taken album targetPosition+1 times
  for (std::size_t taken = 0; taken <= targetPosition; ++taken) {
    // One past the last index means no record picked yet, and the comparison below tests for it
    // before using it as an index.
    std::size_t cheapest = records.size();
    for (std::size_t position = 0; position < records.size(); ++position) {
      if (alreadyTaken[position]) { continue; }
      if (cheapest == records.size() || records[position].getPrezzo() < records[cheapest].getPrezzo()) { cheapest = position; }
    }
    // Marks the record and not its price, so duplicates of a price each fill a position of their
    // own.
    alreadyTaken[cheapest] = true;
    currentPrice = records[cheapest].getPrezzo();
  }
  return currentPrice;
}

int ArchivioMusicale::metodo3() {
  const std::vector<Album> records = copyOfArchive(content);
  if (records.empty()) { return -1; }
  int maximumReach = -1;
  // Records sharing a title start the same walk and give the same reach, which leaves the maximum
  // as it is.
  for (std::size_t position = 0; position < records.size(); ++position) {
    const int reach = countReachableTitles(records, records[position].getTitolo());
    if (reach <= maximumReach) { continue; }
    maximumReach = reach;
  }
  return maximumReach;
}

int ArchivioMusicale::metodo4() {
  const std::vector<Album> records = copyOfArchive(content);
  if (records.empty()) { return -1; }
  // front is valid only because the empty copy has already returned.
  return countReachableTitles(records, records.front().getTitolo());
}
