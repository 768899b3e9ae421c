/*
 * Answers four integer queries over the album list content: the price total of the author with the
 * largest album count, the price at index n/2 in sorted order, and two counts of titles reachable
 * through links. The methods don't depend on each other and give -1 for an empty list. Both link
 * queries go through howManyReached, which rescans the list for each title it expands.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1()
{
  if (content.size() == 0)
    return -1;
  std::string leader = "";
  int most = -1;
  std::list<Album>::iterator cur = content.begin();
  while (cur != content.end())
  {
    std::string who = cur->getAutore();
    int n = std::count_if(content.begin(), content.end(),
                          [&](const Album& x) { return x.getAutore() == who; });
    // Strictly greater, so the earlier author keeps a tie: for authors A, B, B, A both counts are
    // 2 and A stays leader.
    if (n > most)
    {
      most = n;
      leader = who;
    }
    cur++;
  }
  return std::accumulate(content.begin(), content.end(), 0,
                         [&](int acc, const Album& x) {
                           return x.getAutore() == leader ? acc + x.getPrezzo() : acc;
                         });
}

int ArchivioMusicale::metodo2()
{
  if (content.size() == 0)
    return -1;
  std::vector<int> costs(content.size());
  std::transform(content.begin(), content.end(), costs.begin(),
                 [](const Album& x) { return x.getPrezzo(); });
  int len = costs.size();
  bool again = true;
  while (again)
  {
    again = false;
    int pos = 0;
    while (pos < len - 1)
    {
      if (costs[pos] > costs[pos + 1])
      {
        std::swap(costs[pos], costs[pos + 1]);
        again = true;
      }
      pos++;
    }
  }
  // With an even count this is the upper of the two middle prices: 10, 20, 30, 40 gives index 2,
  // so 30.
  return costs[len / 2];
}

// The start goes into pending but not into done, so it is counted only if a link leads back to it:
// with A->B and B->A, starting at A gives 2.
static int howManyReached(std::list<Album>& lst, std::string from)
{
  std::vector<std::string> done;
  std::vector<std::string> pending;
  pending.push_back(from);
  while (pending.size() > 0)
  {
    std::string now = pending[pending.size() - 1];
    pending.pop_back();
    std::list<Album>::iterator cur = lst.begin();
    while (cur != lst.end())
    {
      if (cur->getTitolo() == now)
      {
        std::string target = cur->getCollegamentoA();
        // Testing done before pushing queues each target once, which is what ends the loop when
        // links form a cycle.
        if (std::find(done.begin(), done.end(), target) == done.end())
        {
          done.push_back(target);
          pending.push_back(target);
        }
      }
      cur++;
    }
  }
  return done.size();
}

int ArchivioMusicale::metodo3()
{
  if (content.size() == 0)
    return -1;
  int top = -1;
  std::list<Album>::iterator cur = content.begin();
  while (cur != content.end())
  {
    int k = howManyReached(content, cur->getTitolo());
    if (k > top)
      top = k;
    cur++;
  }
  return top;
}

int ArchivioMusicale::metodo4()
{
  if (content.size() == 0)
    return -1;
  return howManyReached(content, content.front().getTitolo());
}
