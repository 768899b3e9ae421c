#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <vector>

// Gives every distinct string a number, in order of first appearance.
static std::size_t number_of(std::vector<std::string>& names, const std::string& s) {
  for (std::size_t k = 0; k < names.size(); k++)
    if (names[k] == s) return k;
  names.push_back(s);
  return names.size() - 1;
}

int ArchivioMusicale::metodo1() {
  if (content.empty()) return -1;

  std::vector<std::string> authors;
  std::vector<int> albums_by, money_by;
  for (const Album& al : content) {
    std::size_t id = number_of(authors, al.getAutore());
    if (id == albums_by.size()) {
      albums_by.push_back(0);
      money_by.push_back(0);
    }
    albums_by[id]++;
    money_by[id] += al.getPrezzo();
  }

  // numbers follow first appearance, so the lowest number wins a tie
  std::size_t top = 0;
  for (std::size_t id = 1; id < authors.size(); id++)
    if (albums_by[id] > albums_by[top]) top = id;
  return money_by[top];
}

int ArchivioMusicale::metodo2() {
  if (content.empty()) return -1;

  std::vector<int> prices;
  for (const Album& al : content) prices.push_back(al.getPrezzo());
  std::sort(prices.begin(), prices.end());
  return prices[prices.size() / 2];
}

// reach[i][j] != 0 when title j ends a chain of one or more links from title i
struct Closure {
  std::vector<std::string> names;
  std::vector<std::vector<char>> reach;
};

static Closure close_links(const std::list<Album>& albums) {
  Closure c;
  std::vector<std::size_t> from, to;
  for (const Album& al : albums) {
    from.push_back(number_of(c.names, al.getTitolo()));
    to.push_back(number_of(c.names, al.getCollegamentoA()));
  }

  const std::size_t n = c.names.size();
  c.reach.assign(n, std::vector<char>(n, 0));
  for (std::size_t e = 0; e < from.size(); e++) c.reach[from[e]][to[e]] = 1;

  // Warshall: allow k as an intermediate title
  for (std::size_t k = 0; k < n; k++)
    for (std::size_t i = 0; i < n; i++) {
      if (!c.reach[i][k]) continue;
      for (std::size_t j = 0; j < n; j++)
        if (c.reach[k][j]) c.reach[i][j] = 1;
    }
  return c;
}

static int row_size(const Closure& c, std::size_t i) {
  int count = 0;
  for (std::size_t j = 0; j < c.names.size(); j++)
    if (c.reach[i][j]) count++;
  return count;
}

int ArchivioMusicale::metodo3() {
  if (content.empty()) return -1;

  Closure c = close_links(content);
  int best = -1;
  for (const Album& al : content) {
    std::size_t i = number_of(c.names, al.getTitolo());
    best = std::max(best, row_size(c, i));
  }
  return best;
}

int ArchivioMusicale::metodo4() {
  if (content.empty()) return -1;

  Closure c = close_links(content);
  // the first album's title was numbered first
  return row_size(c, 0);
}
