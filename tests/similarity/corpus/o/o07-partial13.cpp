/*
 * Answers the author total and the widest link reach through integer ids from idOf, which index
 * tallies in metodo1 and bit rows in metodo3. waveCount expands those rows wave by wave until
 * nothing new turns up, then counts the bits. metodo2 sorts a copy of the prices, and metodo4
 * follows links with two string sets, one for links found and one for titles still to expand. Each
 * query gives -1 for an empty archive.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

using Row = std::vector<unsigned long long>;

static int idOf(std::map<std::string, int> &table, const std::string &key)
{
  // insert leaves an existing key alone and returns its entry, so a key keeps the number of its
  // first appearance, whatever its place in the map's order.
  auto ins = table.insert({key, (int)table.size()});
  return ins.first->second;
}

static int bitsIn(const Row &r)
{
  int total = 0;
  for (unsigned long long w : r)
    total += __builtin_popcountll(w);
  return total;
}

// bitset BFS over node ids: `wave` = newly reached, `all` = reached so far
static int waveCount(const std::vector<Row> &adjRows, int from, std::size_t w)
{
  Row all(w, 0), wave = adjRows[from];
  bool more = true;
  while (more)
  {
    more = false;
    for (std::size_t i = 0; i < w; ++i)
    {
      wave[i] &= ~all[i];
      all[i] |= wave[i];
      if (wave[i])
        more = true;
    }
    Row grown(w, 0);
    // Testing more skips the expansion after a pass that found nothing new.
    for (std::size_t i = 0; more && i < w; ++i)
      for (unsigned long long b = wave[i]; b != 0; b &= b - 1)
      {
        const Row &s = adjRows[i * 64 + __builtin_ctzll(b)];
        for (std::size_t j = 0; j < w; ++j)
          grown[j] |= s[j];
      }
    wave = grown;
  }
  return bitsIn(all);
}

int ArchivioMusicale::metodo1()
{
  if (content.empty())
    return -1;
  std::map<std::string, int> number;
  std::vector<int> albums, cashById;
  for (const Album &x : content)
  {
    const int k = idOf(number, x.getAutore());
    if (k >= (int)albums.size())
    {
      albums.push_back(0);
      cashById.push_back(0);
    }
    cashById[k] += x.getPrezzo();
    ++albums[k];
  }
  int leadId = 0;
  for (int k = 1; k < (int)albums.size(); ++k)
    if (albums[k] > albums[leadId])
      leadId = k;
  return cashById[leadId];
}

int ArchivioMusicale::metodo2()
{
  if (content.empty()) return -1;
  std::vector<int> p;
  for (auto &a : content) p.push_back(a.getPrezzo());
  // In descending order the wanted index is (size - 1) / 2: 9, 5, 3, 1 gives index 1, so 5, the
  // upper of the two middle prices.
  std::sort(p.begin(), p.end(), std::greater<int>());
  return p[(p.size() - 1) / 2];
}

int ArchivioMusicale::metodo3()
{
  if (content.empty())
    return -1;
  std::map<std::string, int> number;
  std::vector<int> src, dst;
  for (const Album &x : content)
  {
    src.push_back(idOf(number, x.getTitolo()));
    dst.push_back(idOf(number, x.getCollegamentoA()));
  }
  const int n = (int)number.size();
  const std::size_t w = (n + 63) / 64;
  std::vector<Row> adjRows(n, Row(w, 0));
  for (std::size_t i = 0; i < src.size(); ++i)
    adjRows[src[i]][dst[i] / 64] |= 1ULL << (dst[i] % 64);
  std::vector<int> cache(n, -1);
  int top = -1;
  for (int s : src)
  {
    if (cache[s] == -1)
      cache[s] = waveCount(adjRows, s, w);
    top = std::max(top, cache[s]);
  }
  return top;
}

int ArchivioMusicale::metodo4()
{
  if (content.empty()) return -1;
  std::set<std::string> seen, queueSet{content.front().getTitolo()};
  while (!queueSet.empty()) {
    // t has to be a copy, because the erase below destroys the element it is read from.
    const auto t = *queueSet.begin();
    queueSet.erase(queueSet.begin());
    // Only links not yet in seen are queued, so the set of waiting titles runs dry even when links
    // form a cycle.
    for (auto &a : content)
      if (a.getTitolo() == t && !seen.count(a.getCollegamentoA()))
        seen.insert(a.getCollegamentoA()), queueSet.insert(a.getCollegamentoA());
  }
  return seen.size();
}
