/*
 * Produces the author, price and link figures, walking the list by recursion for the median and
 * the author ranking. The recursive helpers return nothing: they fill heaps and a set passed by
 * reference, and the caller reads the top afterwards. Those containers must start empty, and the
 * list must not be empty when a top is read.
 */
#include "ArchivioMusicale.h"
#include <functional>
#include <queue>
#include <set>
#include <string>
#include <tuple>
#include <vector>

typedef std::list<Album>::const_iterator Pos;
typedef std::priority_queue<int> MaxHeap;
typedef std::priority_queue<int, std::vector<int>, std::greater<int>> MinHeap;
typedef std::tuple<int, int, std::string> Rank;   // (albums, -first position, author)

namespace {

// Counts distinct link targets met from origin. The smallest waiting title is expanded first, but
// the count does not depend on that.
int countLinks(const std::list<Album>& all, const std::string& origin)
{
  std::set<std::string> ticked;
  std::priority_queue<std::string, std::vector<std::string>, std::greater<std::string>> open;
  open.push(origin);
  while (!open.empty()) {
    const std::string cur = open.top();
    open.pop();
    for (const Album& x : all) {
      if (x.getTitolo() != cur) continue;
      const std::string to = x.getCollegamentoA();
      if (ticked.count(to) == 0) { ticked.insert(to); open.push(to); }
    }
  }
  return static_cast<int>(ticked.size());
}

// one price at a time, then on to the next album
void feed(Pos at, Pos stop, MaxHeap& lower, MinHeap& upper)
{
  // Reaching stop ends the recursion, which goes one level deeper per album.
  if (at == stop) return;
  lower.push(at->getPrezzo());
  upper.push(lower.top());
  lower.pop();
  // For 4, 8 the second step leaves upper with {4, 8}, so 4 moves down and upper.top() is 8, the
  // value at index 1.
  if (upper.size() > lower.size() + 1) { lower.push(upper.top()); upper.pop(); }
  feed(std::next(at), stop, lower, upper);
}

// Pushes one rank per author, at the first album found for that author; listed suppresses the
// later ones.
void rankAuthors(Pos at, Pos stop, const std::list<Album>& all, int index,
                 std::set<std::string>& listed, std::priority_queue<Rank>& ranks)
{
  if (at == stop) return;
  const std::string who = at->getAutore();
  if (listed.insert(who).second) {
    int n = 0;
    for (const Album& y : all) if (y.getAutore() == who) ++n;
    ranks.push(Rank(n, -index, who));
  }
  // index grows for repeated authors as well, so it remains the album's list position.
  rankAuthors(std::next(at), stop, all, index + 1, listed, ranks);
}

}  // namespace

int ArchivioMusicale::metodo1()
{
  if (content.empty()) return -1;
  std::priority_queue<Rank> ranks;
  std::set<std::string> listed;
  rankAuthors(content.begin(), content.end(), content, 0, listed, ranks);

  // Tuples compare by count first, then by negated position, so the author name does not decide a
  // tie.
  const std::string best = std::get<2>(ranks.top());
  int sum = 0;
  for (const Album& x : content) if (x.getAutore() == best) sum += x.getPrezzo();
  return sum;
}

int ArchivioMusicale::metodo2()
{
  if (content.empty()) return -1;
  MaxHeap lower;   // smaller half
  MinHeap upper;   // bigger half, ceil(n/2) values: its top is at n/2
  feed(content.begin(), content.end(), lower, upper);
  return upper.top();
}

int ArchivioMusicale::metodo3()
{
  if (content.empty()) return -1;
  MaxHeap results;
  for (const Album& x : content) results.push(countLinks(content, x.getTitolo()));
  return results.top();
}

int ArchivioMusicale::metodo4()
{
  if (content.empty()) return -1;
  return countLinks(content, content.front().getTitolo());
}
