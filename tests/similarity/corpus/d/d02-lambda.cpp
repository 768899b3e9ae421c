/*
 * Answers the archive queries with local lambdas that hold the inner steps of each method. In
 * metodo1, bump fills the tally, leader reads the winning author from it, and a last scan sums
 * that author's prices. metodo2 orders the prices in a set and asks priceAt for the middle one.
 * metodo3 and metodo4 measure the set grown by closureFrom, and an empty list gives -1 throughout.
 */
#include "ArchivioMusicale.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

int ArchivioMusicale::metodo1() {
  if (content.empty()) return -1;

  // authors in the order they first show up, with how many albums each has
  std::vector<std::pair<std::string, int>> tally;
  // A linear search is used so that the tally keeps the authors in order of appearance, which the
  // tie rule below relies on.
  auto bump = [&tally](const std::string& who) {
    for (std::pair<std::string, int>& entry : tally) {
      if (entry.first == who) {
        entry.second++;
        return;
      }
    }
    tally.push_back(std::make_pair(who, 1));
  };
  for (const Album& album : content) bump(album.getAutore());

  // strictly greater: on a tie the author seen first stays
  auto leader = [&tally]() {
    std::string winner = tally[0].first;
    int most = tally[0].second;
    for (const std::pair<std::string, int>& entry : tally) {
      if (entry.second > most) {
        most = entry.second;
        winner = entry.first;
      }
    }
    return winner;
  };
  const std::string winner = leader();

  int total = 0;
  for (const Album& album : content)
    if (album.getAutore() == winner) total += album.getPrezzo();
  return total;
}

int ArchivioMusicale::metodo2() {
  if (content.empty()) return -1;

  // the index makes equal prices distinct members of the set
  std::set<std::pair<int, int>> byPrice;
  int index = 0;
  for (const Album& album : content) {
    byPrice.insert(std::make_pair(album.getPrezzo(), index));
    index++;
  }

  // steps must be less than the size of the set, or the iterator reaches the end and cannot be
  // read. index / 2 meets this for one album or more: 1 gives 0, 5 gives 2.
  auto priceAt = [&byPrice](int steps) {
    std::set<std::pair<int, int>>::const_iterator middle = byPrice.begin();
    for (int step = 0; step < steps; step++) ++middle;
    return middle->first;
  };
  return priceAt(index / 2);
}

// Grows the set of reached titles until nothing new can be added.
static std::set<std::string> closureFrom(const std::list<Album>& albums,
                                         const std::string& start) {
  std::set<std::string> reached;
  for (const Album& album : albums)
    if (album.getTitolo() == start) reached.insert(album.getCollegamentoA());

  // Makes one scan and tells whether it added a title. For albums C to D, B to C, A to B and start
  // A, the first pass adds C, the second adds D and the third returns false.
  auto onePass = [&albums, &reached]() {
    bool grew = false;
    for (const Album& album : albums) {
      if (reached.count(album.getTitolo()) == 1 &&
          reached.count(album.getCollegamentoA()) == 0) {
        reached.insert(album.getCollegamentoA());
        grew = true;
      }
    }
    return grew;
  };
  while (onePass()) {
  }
  return reached;
}

int ArchivioMusicale::metodo3() {
  if (content.empty()) return -1;

  std::set<std::string> tried;
  int best = -1;
  for (const Album& album : content) {
    std::string title = album.getTitolo();
    // Tries each distinct title once, as the closure depends on the title and not on the album.
    if (!tried.insert(title).second) continue;
    int size = static_cast<int>(closureFrom(content, title).size());
    if (size > best) best = size;
  }
  return best;
}

int ArchivioMusicale::metodo4() {
  if (content.empty()) return -1;
  return static_cast<int>(closureFrom(content, content.front().getTitolo()).size());
}
