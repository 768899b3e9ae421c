/*
 * Computes four integer answers from the album list `content`, each giving -1 when the list is
 * empty. One totals the prices of the author with the most albums, one picks the middle price, and
 * two measure how many distinct links can be followed from a title. Every query builds its own
 * vector of pointers into the list, so nothing is kept between calls. The link queries share one
 * walk, which checks each link against those already reached so that cycles end.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <cassert>
#include <list>
#include <string>
#include <vector>

// The pointers refer to elements inside the list, so they are usable only while those albums stay
// in it.
static std::vector<const Album*> pointersTo(const std::list<Album>& albums)
{
  std::vector<const Album*> ptrs;
  for (const Album& a : albums)
    ptrs.push_back(&a);
  assert(ptrs.size() == albums.size());
  return ptrs;
}

// Compares links rather than titles: an album in `reached` stands for the title it points to, so
// two albums with the same link count once.
static bool alreadyReached(const std::list<const Album*>& reached, const std::string& title)
{
  for (std::list<const Album*>::const_iterator p = reached.begin(); p != reached.end(); ++p)
    if ((*p)->getCollegamentoA() == title)
      return true;
  return false;
}

static int walk(const std::vector<const Album*>& all, const std::string& start)
{
  std::list<const Album*> reached;
  std::list<std::string> stack;
  // The start is stacked but not put in `reached`, so it counts only when a link leads back to it.
  // With A->B alone the walk from A gives 1; with B->A added it gives 2.
  stack.push_back(start);
  const Album* const* first = all.data();
  const Album* const* last = first + all.size();
  while (!stack.empty())
  {
    std::string title = stack.back();
    stack.pop_back();
    for (const Album* const* p = first; p != last; ++p)
    {
      if ((*p)->getTitolo() == title)
      {
        std::string link = (*p)->getCollegamentoA();
        if (alreadyReached(reached, link))
        {
          continue;
        }
        reached.push_back(*p);
        stack.push_back(link);
      }
    }
  }
  return (int)reached.size();
}

int ArchivioMusicale::metodo1()
{
  if (content.empty())
    return -1;
  std::vector<const Album*> ptrs = pointersTo(content);
  const Album* const* begin = ptrs.data();
  const Album* const* end = begin + ptrs.size();

  const Album* leader = nullptr;
  int leaderCount = 0;
  for (const Album* const* p = begin; p != end; ++p)
  {
    int n = 0;
    for (const Album* const* q = begin; q != end; ++q)
      if ((*q)->getAutore() == (*p)->getAutore())
        n++;
    // An equal count does not replace the leader, so the earliest album's author wins a tie.
    if (n <= leaderCount)
    {
      continue;
    }
    leaderCount = n;
    leader = *p;
  }
  if (leader == nullptr)
    return -1;

  int total = 0;
  for (const Album* const* q = begin; q != end; ++q)
    if ((*q)->getAutore() == leader->getAutore())
      total += (*q)->getPrezzo();
  return total;
}

int ArchivioMusicale::metodo2()
{
  if (content.empty())
    return -1;
  std::vector<const Album*> ptrs = pointersTo(content);
  int n = (int)ptrs.size();

  int* prices = new int[n];
  for (int i = 0; i < n; i++)
    *(prices + i) = ptrs[i]->getPrezzo();
  std::sort(prices, prices + n);
  assert(std::is_sorted(prices, prices + n));
  // For an even count this is the upper of the two middle prices: 10, 20, 30, 40 gives index 2, so
  // 30.
  int centre = *(prices + n / 2);
  delete[] prices;
  return centre;
}

int ArchivioMusicale::metodo3()
{
  if (content.empty())
    return -1;
  std::vector<const Album*> ptrs = pointersTo(content);
  int best = -1;
  for (const Album* p : ptrs)
  {
    int size = walk(ptrs, p->getTitolo());
    if (!(size > best))
      continue;
    best = size;
  }
  // A walk from an album's own title matches at least that album, whose link is new at that point.
  assert(best >= 1);
  return best;
}

int ArchivioMusicale::metodo4()
{
  if (content.empty())
    return -1;
  std::vector<const Album*> ptrs = pointersTo(content);
  int result = walk(ptrs, (*ptrs.data())->getTitolo());
  assert(result >= 1);
  return result;
}
