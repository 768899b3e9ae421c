/*
 * Answers four questions about the album list `content`, each giving -1 when it is empty. Two
 * concern prices: the total for the author with the most albums, and the price in the middle of
 * sorted order. The other two build a title-to-links table with makeLinks and walk it with
 * widthVisit, from each distinct title for the largest reach or from the first album alone. A
 * start title counts in its own reach only when a link leads back to it.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <deque>
#include <list>
#include <numeric>
#include <queue>
#include <string>
#include <unordered_map>
#include <unordered_set>

/* title -> every title it links to */
static std::unordered_map<std::string, std::deque<std::string>> makeLinks(const std::list<Album> &coll)
{
  std::unordered_map<std::string, std::deque<std::string>> links;
  for (auto &alb : coll)
    links[alb.getTitolo()].push_back(alb.getCollegamentoA());
  return links;
}

/* visit in width from origin, returns how many titles were marked */
static int widthVisit(const std::unordered_map<std::string, std::deque<std::string>> &links,
                      const std::string &origin)
{
  std::unordered_set<std::string> marked;
  std::queue<std::string> waiting;
  waiting.push(origin);
  while (!waiting.empty())
  {
    const auto now = waiting.front();
    waiting.pop();
    const std::unordered_map<std::string, std::deque<std::string>>::const_iterator row = links.find(now);
    // A title that is only a link target has no row, so the walk stops there.
    if (row == links.end())
      continue;
    // Only a newly marked title is queued, which ends cycles: with A->B and B->A, starting at A
    // marks B, then A, and returns 2.
    for (const auto &dest : row->second)
      if (marked.insert(dest).second)
        waiting.push(dest);
  }
  return static_cast<int>(marked.size());
}

int ArchivioMusicale::metodo1()
{
  if (content.empty())
    return -1;
  std::unordered_map<std::string, std::deque<int>> costsOf;
  std::list<std::string> firstSeen; /* to break ties by who came first */
  for (const auto &alb : content)
  {
    auto &mine = costsOf[alb.getAutore()];
    if (mine.empty())
      firstSeen.push_back(alb.getAutore());
    mine.push_back(alb.getPrezzo());
  }
  const std::deque<int> *winner = nullptr;
  // The hash map has no dependable order, so candidates are taken from firstSeen; the strict >
  // then leaves the earlier author in place on equal counts.
  for (const auto &who : firstSeen)
  {
    const auto &c = costsOf.at(who);
    if (winner == nullptr || c.size() > winner->size())
      winner = &c;
  }
  return std::accumulate(winner->begin(), winner->end(), 0);
}

int ArchivioMusicale::metodo2()
{
  if (content.empty())
    return -1;
  std::deque<int> costs;
  for (const auto &alb : content)
    costs.push_back(alb.getPrezzo());
  std::sort(costs.begin(), costs.end());
  // An even count takes the upper of the two middle prices: 10, 20, 30, 40 gives index 2, so 30.
  return costs.at(costs.size() / 2);
}

int ArchivioMusicale::metodo3()
{
  if (content.empty())
    return -1;
  const auto links = makeLinks(content);
  /* one visit per key: the keys are the titles that albums have */
  auto top = 0;
  for (const auto &entry : links)
    top = std::max(top, widthVisit(links, entry.first));
  return top;
}

int ArchivioMusicale::metodo4()
{
  if (content.empty())
    return -1;
  return widthVisit(makeLinks(content), content.front().getTitolo());
}
