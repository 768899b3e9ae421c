/*
 * Plain loops over `content` answer four queries, with -1 for an empty list. Author and price
 * results come from counting against the whole list for each album, so nothing is sorted. The
 * title results come from fanOut, which expands waves of linked titles with targetsOf and filters
 * them with has.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>

namespace
{

int worksBy(const std::list<Album>& lib, const std::string& maker)
{
  int k = 0;
  for (const Album& a : lib)
    if (a.getAutore() == maker)
      ++k;
  return k;
}

std::vector<std::string> targetsOf(const std::list<Album>& lib, const std::string& name)
{
  std::vector<std::string> res;
  for (const Album& a : lib)
    if (a.getTitolo() == name)
      res.push_back(a.getCollegamentoA());
  return res;
}

bool has(const std::vector<std::string>& v, const std::string& s)
{
  for (const std::string& x : v)
    if (x == s)
      return true;
  return false;
}

int fanOut(const std::list<Album>& lib, const std::string& origin)
{
  std::vector<std::string> met;
  std::vector<std::string> wave{origin};
  while (!wave.empty())
  {
    // Collected apart from `wave` and `met`, so neither changes while the loops read them; testing
    // both lists keeps each title single.
    std::vector<std::string> newcomers;
    for (const std::string& t : wave)
      for (const std::string& l : targetsOf(lib, t))
        if (!has(met, l) && !has(newcomers, l))
          newcomers.push_back(l);
    for (const std::string& l : newcomers)
      met.push_back(l);
    // The walk stops once a wave brings nothing new, which must happen because the links in the
    // list are finite, cycles included.
    wave = newcomers;
  }
  return static_cast<int>(met.size());
}

}

int ArchivioMusicale::metodo1()
{
  if (content.empty())
    return -1;

  std::vector<int> perAlbum;
  for (const Album& a : content)
    perAlbum.push_back(worksBy(content, a.getAutore()));
  // the first position holding the maximum: earliest author on a tie
  std::size_t best = 0;
  for (std::size_t i = 1; i < perAlbum.size(); ++i)
    if (perAlbum[i] > perAlbum[best])
      best = i;
  // A list has no random access, so the iterator is stepped forward to the album at position
  // `best`.
  std::list<Album>::const_iterator firstOfBest = content.begin();
  for (std::size_t i = 0; i < best; ++i)
    ++firstOfBest;
  const std::string maker = firstOfBest->getAutore();
  int sum = 0;
  for (const Album& a : content)
    sum = a.getAutore() == maker ? sum + a.getPrezzo() : sum;
  return sum;
}

int ArchivioMusicale::metodo2()
{
  if (content.empty())
    return -1;

  const long midpoint = static_cast<long>(content.size() / 2);
  // the price at n/2: at most n/2 prices below it, more than n/2 up to it
  for (const Album& cand : content)
  {
    // Both counts restart for each candidate. With 4, 4, 4 the midpoint is 1, and the first 4 has
    // 0 below and 3 up to it, so repeated prices still qualify.
    long less = 0, notMore = 0;
    for (const Album& a : content)
    {
      if (a.getPrezzo() < cand.getPrezzo())
        ++less;
      if (a.getPrezzo() <= cand.getPrezzo())
        ++notMore;
    }
    if (less <= midpoint && notMore > midpoint)
      return cand.getPrezzo();
  }
  // Not reached for a non-empty list: the price at sorted index n/2 always satisfies the test.
  return -1;
}

int ArchivioMusicale::metodo3()
{
  if (content.empty())
    return -1;

  // Each album has a link, so fanOut gives at least 1 and the first album replaces this -1.
  int best = -1;
  for (const Album& a : content)
  {
    int n = fanOut(content, a.getTitolo());
    if (n > best)
      best = n;
  }
  return best;
}

int ArchivioMusicale::metodo4()
{
  return content.empty() ? -1 : fanOut(content, content.front().getTitolo());
}
