/*
 * Computes the four album results with plain loops over vector copies, without sorting. metodo3
 * and metodo4 rely on countReachable, which repeats full scans until the set of titles is closed
 * under links. metodo2 relies on indexOfMin to remove the lowest prices one by one. Each query
 * returns -1 when there are no albums.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>

/* true when the title is already in the list */
static bool inList(const std::vector<std::string>& lst, const std::string& t)
{
  for (size_t k = 0; k < lst.size(); k++)
  {
    if (lst[k] == t)
      return true;
  }
  return false;
}

/* index of the lowest value */
static size_t indexOfMin(const std::vector<int>& vals)
{
  // An empty vector also yields 0, so a caller that uses the index must pass at least one value.
  size_t idx = 0;
  for (size_t k = 1; k < vals.size(); k++)
  {
    if (vals[k] < vals[idx])
      idx = k;
  }
  return idx;
}

/* how many titles can be reached from `from`
   (keep scanning the albums until no new title shows up) */
static int countReachable(const std::vector<Album>& albs, const std::string& from)
{
  std::vector<std::string> got;

  // Seeds the list with the direct links of `from`. The title itself is left out, so it counts
  // only if a link reaches it.
  for (size_t k = 0; k < albs.size(); k++)
  {
    if (albs[k].getTitolo() == from && !inList(got, albs[k].getCollegamentoA()))
      got.push_back(albs[k].getCollegamentoA());
  }

  bool changed = true;
  // Repeating makes the result independent of album order: a link whose source is found late in
  // one scan is picked up in the next. Each further scan needs a new title, so the loop ends.
  while (changed)
  {
    changed = false;
    for (size_t k = 0; k < albs.size(); k++)
    {
      std::string goal = albs[k].getCollegamentoA();
      if (inList(got, albs[k].getTitolo()) && !inList(got, goal))
      {
        got.push_back(goal);
        changed = true;
      }
    }
  }
  return (int)got.size();
}

int ArchivioMusicale::metodo1()
{
  if (content.empty())
    return -1;
  std::vector<Album> albs(content.begin(), content.end());

  std::string leadName = "";
  int leadCount = 0;
  for (size_t k = 0; k < albs.size(); k++)
  {
    int cnt = 0;
    // Counts all albums of this author, even if the author was counted before. A repeat gives the
    // same number and can't replace the leader.
    for (size_t m = 0; m < albs.size(); m++)
    {
      if (albs[m].getAutore() == albs[k].getAutore())
        cnt++;
    }
    if (cnt > leadCount) /* strictly greater: first author keeps a tie */
    {
      leadCount = cnt;
      leadName = albs[k].getAutore();
    }
  }

  int tot = 0;
  for (size_t k = 0; k < albs.size(); k++)
  {
    if (albs[k].getAutore() == leadName)
      tot = tot + albs[k].getPrezzo();
  }
  return tot;
}

int ArchivioMusicale::metodo2()
{
  if (content.empty())
    return -1;
  std::vector<Album> albs(content.begin(), content.end());
  std::vector<int> fees;
  for (size_t k = 0; k < albs.size(); k++)
    fees.push_back(albs[k].getPrezzo());

  // Removing this many lowest prices leaves the middle one as the new minimum. For 7, 3, 9, 5 the
  // cut is 2: 3 and 5 go, and 7 is returned.
  size_t cut = fees.size() / 2;
  for (size_t step = 0; step < cut; step++)
  {
    size_t where = indexOfMin(fees);
    fees.erase(fees.begin() + where);
  }
  // At least one price remains, since n/2 is less than n for a non-empty list.
  return fees[indexOfMin(fees)];
}

int ArchivioMusicale::metodo3()
{
  if (content.empty())
    return -1;
  std::vector<Album> albs(content.begin(), content.end());
  int best = -1;
  for (size_t k = 0; k < albs.size(); k++)
  {
    int cnt = countReachable(albs, albs[k].getTitolo());
    if (cnt > best)
      best = cnt;
  }
  return best;
}

int ArchivioMusicale::metodo4()
{
  if (content.empty())
    return -1;
  std::vector<Album> albs(content.begin(), content.end());
  return countReachable(albs, albs[0].getTitolo());
}
