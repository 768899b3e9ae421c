/*
 * Answers the four archive queries with ordered containers and short scans of the album list,
 * giving -1 for an empty one. metodo1 tallies albums per author and totals the winner's prices,
 * while metodo2 walks to the middle of a sorted set of prices. metodo3 and metodo4 take the size
 * of the set built by closureFrom, the first over each distinct title and the second from the
 * first album only.
 */
#include "ArchivioMusicale.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

using Entry = std::pair<std::string, int>;
using Tally = std::vector<Entry>;
using PriceSet = std::set<std::pair<int, int>>;
typedef std::set<std::string> TitleSet;
typedef std::list<Album> Albums;

int ArchivioMusicale::metodo1() {
  if (content.empty()) return -1;

  // authors in the order they first show up, with how many albums each has
  Tally tally;
  for (const Album& album : content) {
    std::string who = album.getAutore();
    bool found = false;
    for (Entry& entry : tally) {
      if (entry.first == who) {
        entry.second++;
        found = true;
        break;
      }
    }
    if (!found) tally.push_back(std::make_pair(who, 1));
  }

  // strictly greater: on a tie the author seen first stays
  std::string winner = tally[0].first;
  int most = tally[0].second;
  for (const Entry& entry : tally) {
    if (entry.second > most) {
      most = entry.second;
      winner = entry.first;
    }
  }

  int total = 0;
  for (const Album& album : content)
    if (album.getAutore() == winner) total += album.getPrezzo();
  return total;
}

int ArchivioMusicale::metodo2() {
  if (content.empty()) return -1;

  // the index makes equal prices distinct members of the set
  PriceSet byPrice;
  int index = 0;
  for (const Album& album : content) {
    byPrice.insert(std::make_pair(album.getPrezzo(), index));
    index++;
  }

  PriceSet::const_iterator middle = byPrice.begin();
  // Prices 4, 4, 9 are stored as (4,0), (4,1), (9,2), and one step lands on the second 4. Without
  // the index the set would hold only 4 and 9 and the step would give 9.
  for (int step = 0; step < index / 2; step++) ++middle;
  return middle->first;
}

// Grows the set of reached titles until nothing new can be added.
static TitleSet closureFrom(const Albums& albums, const std::string& start) {
  // Seeded with the links of the start and not the start itself, which enters only if some link
  // returns to it.
  TitleSet reached;
  for (const Album& album : albums)
    if (album.getTitolo() == start) reached.insert(album.getCollegamentoA());

  bool grew = true;
  while (grew) {
    grew = false;
    // A title added here is seen by later albums in the same pass, so list order changes the
    // number of passes but not the result.
    for (const Album& album : albums) {
      if (reached.count(album.getTitolo()) == 1 &&
          reached.count(album.getCollegamentoA()) == 0) {
        reached.insert(album.getCollegamentoA());
        grew = true;
      }
    }
  }
  return reached;
}

int ArchivioMusicale::metodo3() {
  if (content.empty()) return -1;

  TitleSet tried;
  int best = -1;
  for (const Album& album : content) {
    std::string title = album.getTitolo();
    // Albums sharing a title have the same closure, so a repeated title is skipped.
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
