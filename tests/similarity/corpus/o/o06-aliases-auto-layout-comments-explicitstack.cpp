/*
 * Answers four questions about the albums in content: the total price of the author with the most
 * albums, the middle price, and how many different links can be followed from the best title or
 * from the first album's title. The author search and the maximum are plain recursion, while the
 * price search partitions a scratch copy. Link following fills one set per starting title, whose
 * size is the answer. An empty archive gives -1.
 */
#include "ArchivioMusicale.h"

#include <set>
#include <stack>
#include <string>
#include <utility>
#include <vector>

using It = std::list<Album>::const_iterator;
using Titles = std::set<std::string>;
using Range = std::pair<int, int>;

// number of albums of `author` in [from, to)
static int howMany(It from, It to, const std::string &author) {
  if (from == to)
    return 0;
  auto own = from->getAutore() == author ? 1 : 0;
  return own + howMany(std::next(from), to, author);
}

// their total price
static int priceOf(It from, It to, const std::string &author) {
  if (from == to)
    return 0;
  auto own = from->getAutore() == author ? from->getPrezzo() : 0;
  return own + priceOf(std::next(from), to, author);
}

// the best author so far moves on; a tie keeps the earlier one
static std::string frontRunner(It from, It begin, It end, const std::string &champ,
                               int score) {
  if (from == end)
    return champ;
  // The count covers the whole list, not just the part from here on, so an author's earlier albums
  // are included.
  auto c = howMany(begin, end, from->getAutore());
  if (c > score)
    return frontRunner(std::next(from), begin, end, from->getAutore(), c);
  return frontRunner(std::next(from), begin, end, champ, score);
}

// quickselect, the ranges still to split kept on a stack
static int select(std::vector<int> &v, int k) {
  std::stack<Range> ranges;
  ranges.push(Range(0, (int)v.size() - 1));
  while (!ranges.empty()) {
    auto lo = ranges.top().first;
    auto hi = ranges.top().second;
    ranges.pop();
    if (lo == hi)
      return v[lo];
    auto pivot = v[hi];
    auto store = lo;
    for (auto i = lo; i < hi; i++) {
      if (v[i] < pivot)
        std::swap(v[i], v[store++]);
    }
    std::swap(v[store], v[hi]);
    if (k == store)
      return v[store];
    // Only the side that holds k is pushed, so the stack has at most one range and that range is
    // not empty.
    if (k < store)
      ranges.push(Range(lo, store - 1));
    else
      ranges.push(Range(store + 1, hi));
  }
  return v[k];
}

static void visit(const std::vector<Album> &albums, const std::string &title,
                  Titles &met) {
  for (const auto &a : albums) {
    // A link is followed only when it is new to met, so A to B and B to A ends with both met, a
    // depth of 2.
    if (a.getTitolo() == title && met.insert(a.getCollegamentoA()).second)
      visit(albums, a.getCollegamentoA(), met);
  }
}

static int depth(const std::vector<Album> &albums, const std::string &title) {
  Titles met;
  visit(albums, title, met);
  return met.size();
}

static int widest(const std::vector<Album> &albums, std::size_t i) {
  if (i == albums.size())
    return -1;
  auto mine = depth(albums, albums[i].getTitolo());
  auto rest = widest(albums, i + 1);
  return mine > rest ? mine : rest;
}

int ArchivioMusicale::metodo1() {
  if (content.empty())
    return -1;
  // Score 0 lets the first album's author replace the empty name, since that count is at least 1.
  auto who = frontRunner(content.begin(), content.begin(), content.end(), "", 0);
  return priceOf(content.begin(), content.end(), who);
}

int ArchivioMusicale::metodo2() {
  if (content.empty())
    return -1;
  std::vector<int> v;
  for (const auto &a : content)
    v.push_back(a.getPrezzo());
  return select(v, v.size() / 2);
}

int ArchivioMusicale::metodo3() {
  if (content.empty())
    return -1;
  std::vector<Album> albums(content.begin(), content.end());
  return widest(albums, 0);
}

int ArchivioMusicale::metodo4() {
  if (content.empty())
    return -1;
  std::vector<Album> albums(content.begin(), content.end());
  return depth(albums, albums.front().getTitolo());
}
