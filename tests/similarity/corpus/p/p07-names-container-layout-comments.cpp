/*
 * Four queries over the album list `content`, each giving -1 when it is empty. One tallies albums
 * and prices per author, one picks a middle price, and the last two build a TitleNet, which turns
 * titles into dense numbers and links into adjacency lists, then walk it breadth first. A net is
 * filled completely by its constructor and only read afterwards.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
  // numbers every title in the order it is met, links included
  struct TitleNet
  {
    std::unordered_map<std::string, int> number;
    std::vector<std::list<int>> out;

    // The next free number is out.size(), so the map and `out` must grow together: every new title
    // gets an empty link list at its own index.
    int numberOf(const std::string& t)
    {
      auto it = number.find(t);
      if (it != number.end())
        return it->second;
      int n = static_cast<int>(out.size());
      number.emplace(t, n);
      out.emplace_back();
      return n;
    }

    explicit TitleNet(const std::list<Album>& recs)
    {
      for (const Album& r : recs)
      {
        int src = numberOf(r.getTitolo());
        int dst = numberOf(r.getCollegamentoA());
        // Indexed only after both lookups, because numberOf may grow `out` and move its lists.
        out[src].push_back(dst);
      }
    }

    // level by level; `root` counts only when a link leads back to it
    int spread(int root) const
    {
      std::vector<bool> visitedNode(out.size(), false);
      std::list<int> line{root};
      int total = 0;
      while (!line.empty())
      {
        int cur = line.front();
        line.pop_front();
        for (int dst : out[cur])
          if (!visitedNode[dst])
          {
            // Marked when queued, not when taken out, so a title linked twice counts once and
            // cycles end. With A->B and B->A, the walk from A gives 2.
            visitedNode[dst] = true;
            ++total;
            line.push_back(dst);
          }
      }
      return total;
    }
  };
}

int ArchivioMusicale::metodo1()
{
  if (content.empty())
    return -1;

  // first seen gets the smaller number, so it wins when counts are equal
  std::unordered_map<std::string, int> artistNo;
  std::vector<int> howMany;
  std::vector<int> money;
  for (const Album& r : content)
  {
    auto ins = artistNo.emplace(r.getAutore(), static_cast<int>(howMany.size()));
    if (ins.second)
    {
      howMany.push_back(0);
      money.push_back(0);
    }
    int a = ins.first->second;
    ++howMany[a];
    money[a] += r.getPrezzo();
  }

  int champ = 0;
  for (int a = 1; a < static_cast<int>(howMany.size()); ++a)
    if (howMany[a] > howMany[champ])
      champ = a;
  return money[champ];
}

int ArchivioMusicale::metodo2()
{
  if (content.empty())
    return -1;

  std::vector<int> cost;
  cost.reserve(content.size());
  for (const Album& r : content)
    cost.push_back(r.getPrezzo());
  // For 9, 3, 7, 5 mid is 2: only the three smallest need ordering, 3, 5, 7, and 7 is returned.
  std::size_t mid = cost.size() / 2;
  std::partial_sort(cost.begin(), cost.begin() + static_cast<long>(mid) + 1, cost.end());
  return cost[mid];
}

int ArchivioMusicale::metodo3()
{
  if (content.empty())
    return -1;

  TitleNet net(content);
  int most = -1;
  for (const Album& r : content)
    most = std::max(most, net.spread(net.number.at(r.getTitolo())));
  return most;
}

int ArchivioMusicale::metodo4()
{
  if (content.empty())
    return -1;

  TitleNet net(content);
  return net.spread(net.number.at(content.front().getTitolo()));
}
