/*
 * Answers the author, price and link questions mostly through standard algorithms over index
 * ranges. Link questions translate titles to dense ids, then run a breadth-first walk whose ring
 * buffer exists only inside the walk function. Reached ids are recorded in a bitset, and its bit
 * count is the result. The author question repeats a count and a sum over the rest of the list for
 * each new author. Without albums the answer is -1.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <array>
#include <bitset>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

namespace
{
// Bounds title ids and album positions alike, since both index storage of this size.
constexpr std::size_t kMaxSlots = 512;

struct SlotTable
{
  std::vector<std::string> names;
  std::vector<std::vector<std::size_t>> out;

  std::size_t slotOf(const std::string &name)
  {
    auto pos = std::find(names.begin(), names.end(), name);
    // The distance from the start is the id, so names must never be reordered or shortened once
    // ids are handed out.
    if (pos != names.end()) return static_cast<std::size_t>(std::distance(names.begin(), pos));
    names.push_back(name);
    out.emplace_back();
    return names.size() - 1;
  }
};

SlotTable loadSlots(std::list<Album> &albums)
{
  SlotTable table;
  std::for_each(albums.begin(), albums.end(), [&](const Album &album) {
    const std::size_t from = table.slotOf(album.getTitolo());
    const std::size_t to = table.slotOf(album.getCollegamentoA());
    // Looking up both ids first matters: a new title enlarges out, which could invalidate a
    // reference taken earlier.
    table.out[from].push_back(to);
  });
  return table;
}

int breadthFirst(const SlotTable &table, std::size_t start)
{
  // ring buffer kept local to the walk
  struct Ring
  {
    std::array<std::size_t, kMaxSlots + 1> buf{};
    std::size_t head = 0, tail = 0, count = 0;
    void push(std::size_t v) { buf[tail] = v; tail = (tail + 1) % buf.size(); ++count; }
    std::size_t pop() { const std::size_t v = buf[head]; head = (head + 1) % buf.size(); --count; return v; }
  };
  std::bitset<kMaxSlots> hit;
  Ring ring;
  ring.push(start);
  while (ring.count != 0)
  {
    const std::size_t cur = ring.pop();
    for (std::size_t next : table.out[cur])
    {
      if (hit.test(next)) continue;
      // Setting the bit before the push lets each id enter the ring through a link at most once,
      // which the capacity of kMaxSlots + 1 relies on.
      hit.set(next);
      ring.push(next);
    }
  }
  return static_cast<int>(hit.count());
}
}  // namespace

int ArchivioMusicale::metodo1()
{
  if (content.empty()) return -1;
  const std::vector<Album> row(content.begin(), content.end());
  std::bitset<kMaxSlots> grouped;
  int topHits = 0, topCash = 0;
  for (std::size_t i = 0; i < row.size(); ++i)
  {
    if (grouped.test(i)) continue;
    const std::string who = row[i].getAutore();
    // Starting at i misses nothing: an earlier album by this author would have marked i as
    // grouped.
    const int hits = static_cast<int>(std::count_if(row.begin() + static_cast<long>(i), row.end(),
                                                    [&](const Album &a) { return a.getAutore() == who; }));
    const int cash = std::accumulate(row.begin() + static_cast<long>(i), row.end(), 0, [&](int acc, const Album &a) {
      return a.getAutore() == who ? acc + a.getPrezzo() : acc;
    });
    for (std::size_t j = i; j < row.size(); ++j)
      if (row[j].getAutore() == who) grouped.set(j);
    // Only a larger count replaces the best, so of two authors with three albums each the one
    // listed first stays.
    if (hits > topHits) { topHits = hits; topCash = cash; }
  }
  return topCash;
}

int ArchivioMusicale::metodo2()
{
  if (content.empty()) return -1;
  std::array<int, kMaxSlots> prices{};
  std::transform(content.begin(), content.end(), prices.begin(), [](const Album &a) { return a.getPrezzo(); });
  const std::size_t n = content.size(), mid = n / 2;
  // After this the first mid + 1 entries are the smallest in order, and the rest up to n are in no
  // particular order. Prices 9, 2, 5 have mid 1 and give 5.
  std::partial_sort(prices.begin(), prices.begin() + static_cast<long>(mid + 1), prices.begin() + static_cast<long>(n));
  return prices[mid];
}

int ArchivioMusicale::metodo3()
{
  if (content.empty()) return -1;
  const SlotTable table = loadSlots(content);
  std::vector<int> sizes(table.names.size());
  // The vector first holds the ids 0, 1, 2 and so on, then the transform overwrites each id with
  // its own reach.
  std::iota(sizes.begin(), sizes.end(), 0);
  std::transform(sizes.begin(), sizes.end(), sizes.begin(),
                 [&](int s) { return breadthFirst(table, static_cast<std::size_t>(s)); });
  // A non-empty list yields at least one title, so there is a maximum to dereference.
  return *std::max_element(sizes.begin(), sizes.end());
}

int ArchivioMusicale::metodo4()
{
  if (content.empty()) return -1;
  // The temporary table lives until the call returns, and id 0 belongs to the first album's title.
  return breadthFirst(loadSlots(content), 0);
}
