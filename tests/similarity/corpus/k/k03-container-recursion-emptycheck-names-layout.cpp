/*
 * Works out figures over the album list: the total price of the albums by the author with the most
 * entries, the upper median price, and how many distinct titles can be reached by following links.
 * The link count is taken either as the best over the whole list or from the first album; both go
 * through reachSize, which rescans the list for each title it dequeues. An empty list gives -1.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <deque>
#include <iterator>
#include <string>
#include <vector>

// how many albums from `from` to the end are by `who`
static int albumsBy(std::list<Album>::const_iterator from, std::list<Album>::const_iterator end,
                    const std::string& who)
{
  if (from == end) return 0;
  int here = from->getAutore() == who ? 1 : 0;
  return here + albumsBy(std::next(from), end, who);
}

int ArchivioMusicale::metodo1()
{
  if (!content.empty())
  {
    std::string winner;
    int winnerAlbums = -1;
    for (const Album& rec : content)
    {
      int k = albumsBy(content.begin(), content.end(), rec.getAutore());
      // Strictly greater, so on a tie the author met first in the list stays the winner.
      if (k > winnerAlbums)
      {
        winnerAlbums = k;
        winner = rec.getAutore();
      }
    }
    int spent = 0;
    for (const Album& rec : content)
      if (rec.getAutore() == winner) spent += rec.getPrezzo();
    return spent;
  }
  return -1;
}

int ArchivioMusicale::metodo2()
{
  if (!content.empty())
  {
    std::deque<int> cost;
    for (const Album& rec : content) cost.push_back(rec.getPrezzo());
    std::sort(cost.begin(), cost.end());
    // Upper median: 3, 5, 8, 9 has size 4, so index 2 gives 8.
    return cost[cost.size() / 2];
  }
  return -1;
}

// breadth first, the deque is read from a moving index
static int reachSize(const std::list<Album>& recs, const std::string& origin)
{
  std::deque<std::string> found;
  // The origin is queued but not put in found, so it counts only when a link leads back to it:
  // with A to B and B to A, starting from A gives 2.
  std::deque<std::string> line{origin};
  std::size_t readAt = 0;
  while (readAt < line.size())
  {
    const std::string cur = line[readAt];
    ++readAt;
    for (const Album& rec : recs)
    {
      if (rec.getTitolo() != cur) continue;
      const std::string nxt = rec.getCollegamentoA();
      if (std::find(found.begin(), found.end(), nxt) == found.end())
      {
        found.push_back(nxt);
        line.push_back(nxt);
      }
    }
  }
  return static_cast<int>(found.size());
}

int ArchivioMusicale::metodo3()
{
  if (!content.empty())
  {
    int biggest = -1;
    for (const Album& rec : content) biggest = std::max(biggest, reachSize(content, rec.getTitolo()));
    return biggest;
  }
  return -1;
}

int ArchivioMusicale::metodo4()
{
  if (!content.empty()) return reachSize(content, content.front().getTitolo());
  return -1;
}
