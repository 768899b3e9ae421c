/*
 * Answers four queries over the album list, each giving -1 when it is empty. One sums the prices
 * of the author with the most albums and one picks the price at position n/2 of the ascending
 * order. The other two count the titles reachable through links: metodo3 takes the best count over
 * all albums from a boolean matrix, metodo4 walks recursively from the first album alone.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

int ArchivioMusicale::metodo1() {
  if (content.empty()) return -1;
  std::vector<std::pair<std::string, int>> seen;  // author, albums, in order of appearance
  for (const Album &al : content) {
    std::string who = al.getAutore();
    auto it = std::find_if(seen.begin(), seen.end(),
                           [&who](const std::pair<std::string, int> &p) { return p.first == who; });
    if (it == seen.end()) seen.push_back({who, 1});
    else it->second++;
  }
  std::string top = seen[0].first;
  int topN = seen[0].second;
  // The strict comparison keeps the author who appears first when counts tie.
  for (const auto &p : seen)
    if (p.second > topN) { top = p.first; topN = p.second; }
  int s = 0;
  for (const Album &al : content)
    if (al.getAutore() == top) s += al.getPrezzo();
  return s;
}

int ArchivioMusicale::metodo2() {
  if (content.empty()) return -1;
  std::vector<int> pr;
  for (const Album &al : content) pr.push_back(al.getPrezzo());
  // sorted from the highest: position n/2 ascending is n-1-n/2 here
  std::sort(pr.begin(), pr.end(), std::greater<int>());
  int n = (int)pr.size();
  // With prices 9, 7, 5, 3 the index is 4 - 1 - 2 = 1, giving 7, which is also element 2 of 3, 5,
  // 7, 9.
  return pr[n - 1 - n / 2];
}

// Warshall closure over the titles' boolean adjacency matrix
int ArchivioMusicale::metodo3() {
  if (content.empty()) return -1;
  std::vector<std::string> names;
  for (std::list<Album>::iterator a = content.begin(); a != content.end(); ++a) {
    names.push_back(a->getTitolo());
    names.push_back(a->getCollegamentoA());
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  auto where = [&names](const std::string &t) {
    return (int)(std::lower_bound(names.begin(), names.end(), t) - names.begin());
  };
  const int size = (int)names.size();
  std::vector<std::vector<bool>> reach(size, std::vector<bool>(size, false));
  for (std::list<Album>::iterator a = content.begin(); a != content.end(); ++a)
    reach[where(a->getTitolo())][where(a->getCollegamentoA())] = true;
  // The intermediate title must be the outermost loop: after each round the matrix holds every
  // path whose inner stops are among the names tried so far.
  for (int via = 0; via < size; ++via)
    for (int from = 0; from < size; ++from) {
      if (!reach[from][via]) continue;
      for (int to = 0; to < size; ++to)
        if (reach[via][to]) reach[from][to] = true;
    }
  int most = 0;
  for (std::list<Album>::iterator a = content.begin(); a != content.end(); ++a) {
    const std::vector<bool> &row = reach[where(a->getTitolo())];
    most = std::max(most, (int)std::count(row.begin(), row.end(), true));
  }
  return most;
}

static void visitFrom(const std::list<Album> &albums, const std::string &t, std::set<std::string> &got) {
  // Inserting before recursing ends cycles, since a target already in the set is not entered
  // again.
  for (const Album &al : albums)
    if (al.getTitolo() == t && got.insert(al.getCollegamentoA()).second)
      visitFrom(albums, al.getCollegamentoA(), got);
}

int ArchivioMusicale::metodo4() {
  if (content.empty()) return -1;
  std::set<std::string> got;
  visitFrom(content, content.front().getTitolo(), got);
  return (int)got.size();
}
