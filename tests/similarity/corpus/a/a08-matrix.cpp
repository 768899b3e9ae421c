#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

// --- query 1 ---------------------------------------------------------------
// Each author gets a number in the order of first appearance; counts and
// sums are then plain arrays indexed by that number.
int ArchivioMusicale::metodo1() {
  if (content.empty()) return -1;
  std::vector<std::string> names;
  std::vector<int> id;
  for (const Album& a : content) {
    std::string who = a.getAutore();
    auto at = std::find(names.begin(), names.end(), who);
    id.push_back(static_cast<int>(at - names.begin()));
    if (at == names.end()) names.push_back(who);
  }
  std::vector<int> count(names.size(), 0), sum(names.size(), 0);
  int k = 0;
  for (const Album& a : content) {
    count[id[k]] += 1;
    sum[id[k]] += a.getPrezzo();
    ++k;
  }
  int winner = 0;
  for (int i = 1; i < static_cast<int>(names.size()); ++i)
    if (count[i] > count[winner]) winner = i;
  return sum[winner];
}

// --- query 2 ---------------------------------------------------------------
int ArchivioMusicale::metodo2() {
  if (content.empty()) return -1;
  std::vector<int> p;
  for (const Album& a : content) p.push_back(a.getPrezzo());
  std::size_t half = p.size() / 2;
  std::partial_sort(p.begin(), p.begin() + half + 1, p.end());
  return p[half];
}

// --- queries 3 and 4 ---------------------------------------------------------
// Titles (of albums and of links) are numbered; reach[i][j] says that j can be
// reached from i by one or more links. Start from the direct links and close
// the relation Warshall's way: i reaches j if i reaches k and k reaches j.
struct Closure {
  std::map<std::string, int> number;
  std::vector<std::vector<bool>> reach;

  int numberOf(const std::string& title) {
    auto found = number.find(title);
    if (found != number.end()) return found->second;
    int n = static_cast<int>(number.size());
    number[title] = n;
    return n;
  }

  explicit Closure(const std::list<Album>& albums) {
    std::vector<std::pair<int, int>> edges;
    for (const Album& a : albums)
      edges.push_back({numberOf(a.getTitolo()), numberOf(a.getCollegamentoA())});
    int n = static_cast<int>(number.size());
    reach.assign(n, std::vector<bool>(n, false));
    for (const auto& e : edges) reach[e.first][e.second] = true;
    for (int k = 0; k < n; ++k)
      for (int i = 0; i < n; ++i)
        if (reach[i][k])
          for (int j = 0; j < n; ++j)
            if (reach[k][j]) reach[i][j] = true;
  }

  int sizeFrom(const std::string& title) const {
    const std::vector<bool>& row = reach[number.at(title)];
    return static_cast<int>(std::count(row.begin(), row.end(), true));
  }
};

int ArchivioMusicale::metodo3() {
  if (content.empty()) return -1;
  Closure c(content);
  int best = -1;
  for (const Album& a : content) best = std::max(best, c.sizeFrom(a.getTitolo()));
  return best;
}

int ArchivioMusicale::metodo4() {
  if (content.empty()) return -1;
  Closure c(content);
  return c.sizeFrom(content.front().getTitolo());
}
