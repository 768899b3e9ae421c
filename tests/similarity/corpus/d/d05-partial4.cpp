/*
 * Computes the top author's price total, the median price and two link-reach counts straight from
 * content, giving -1 for an empty list. metodo3 walks over album indexes and scans the titles for
 * each link, while metodo4 walks over titles through a hash map; both count distinct link texts,
 * not albums. The methods share nothing but the list itself.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

int ArchivioMusicale::metodo1() {
  if (content.empty()) return -1;
  // Duplicates are kept, so count() later gives the number of albums per author.
  std::multiset<std::string> names;
  for (auto it = content.begin(); it != content.end(); ++it) names.insert(it->getAutore());
  std::string chosen;
  std::size_t chosenCount = 0;
  for (auto it = content.begin(); it != content.end(); ++it) {
    std::size_t c = names.count(it->getAutore());
    // The first album always sets chosen, its count being at least 1; after that a tie keeps the
    // author met earlier.
    if (c > chosenCount) { chosenCount = c; chosen = it->getAutore(); }
  }
  int result = 0;
  for (auto it = content.begin(); it != content.end(); ++it)
    if (it->getAutore() == chosen) result += it->getPrezzo();
  return result;
}

int ArchivioMusicale::metodo2() {
  if (content.empty()) return -1;
  std::vector<Album> copy(content.begin(), content.end());
  std::stable_sort(copy.begin(), copy.end(), [](const Album& l, const Album& r) {
    // Price decides the order. The type only arranges equal prices, so it cannot change the price
    // read from the middle.
    if (l.getPrezzo() != r.getPrezzo()) return l.getPrezzo() < r.getPrezzo();
    return l.getTipo() < r.getTipo();
  });
  // The shift halves the size: 4 albums read index 2, the upper of the two middle prices.
  return copy[copy.size() >> 1].getPrezzo();
}

int ArchivioMusicale::metodo3() {
  if (content.empty()) return -1;
  std::vector<std::string> title, link;
  for (auto it = content.begin(); it != content.end(); ++it) { title.push_back(it->getTitolo()); link.push_back(it->getCollegamentoA()); }
  const std::size_t n = title.size();
  int answer = -1;
  for (std::size_t s = 0; s < n; ++s) {
    // walk over albums: an album is expanded once its title has been reached (or is the start)
    std::vector<char> used(n, 0);
    std::vector<std::size_t> work;
    std::set<std::string> got;
    // Several albums may carry the start title, and the links of all of them count, so each one is
    // queued at the outset.
    for (std::size_t j = 0; j < n; ++j)
      if (title[j] == title[s]) { used[j] = 1; work.push_back(j); }
    while (!work.empty()) {
      std::size_t j = work.back();
      work.pop_back();
      // A set, because two albums may link to the same title. A link that matches no title still
      // counts; it just adds no work.
      got.insert(link[j]);
      for (std::size_t k = 0; k < n; ++k)
        if (!used[k] && title[k] == link[j]) { used[k] = 1; work.push_back(k); }
    }
    if (static_cast<int>(got.size()) > answer) answer = static_cast<int>(got.size());
  }
  return answer;
}

int ArchivioMusicale::metodo4() {
  if (content.empty()) return -1;
  std::unordered_map<std::string, std::vector<std::string>> out;
  for (auto it = content.begin(); it != content.end(); ++it) out[it->getTitolo()].push_back(it->getCollegamentoA());
  std::set<std::string> visited;
  // The start title is pending but not visited, so it is counted only when a link returns to it.
  std::vector<std::string> pending(1, content.front().getTitolo());
  while (!pending.empty()) {
    std::string cur = pending.back();
    pending.pop_back();
    auto found = out.find(cur);
    if (found == out.end()) continue;  // nobody has this title
    for (auto nx = found->second.begin(); nx != found->second.end(); ++nx)
      if (visited.insert(*nx).second) pending.push_back(*nx);
  }
  return static_cast<int>(visited.size());
}
