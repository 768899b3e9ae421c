/*
 * Computes four figures over the album list, each giving -1 when it is empty. Two count the names
 * reachable through links, rescanning the list for every name taken off a stack; the others sum
 * prices for the most frequent author and pick a middle price. The do-while loops dereference
 * before testing for the end, so the empty checks must come first.
 */
#include "ArchivioMusicale.h"
#include <vector>
#include <string>
#include <stack>
#include <set>

static int reachFrom(std::list<Album>& albums, const std::string& start)
{
  std::stack<std::string> todo;
  std::set<std::string> seen;
  // The start is not marked as seen, so it counts only if a link leads back: A to B and B to A
  // gives 2 from A.
  todo.push(start);
  do
  {
    std::string cur = todo.top();
    todo.pop();
    std::list<Album>::iterator p = albums.begin();
    do
    {
      if (p->getTitolo() == cur)
      {
        std::string nxt = p->getCollegamentoA();
        if (seen.find(nxt) == seen.end())
        {
          seen.insert(nxt);
          todo.push(nxt);
        }
      }
      ++p;
    } while (p != albums.end());
  } while (!todo.empty());
  return static_cast<int>(seen.size());
}

int ArchivioMusicale::metodo4()
{
  if (content.empty())
    return -1;
  std::string first = content.front().getTitolo();
  return reachFrom(content, first);
}

int ArchivioMusicale::metodo3()
{
  if (content.empty())
    return -1;
  int best = -1;
  std::list<Album>::iterator p = content.begin();
  do
  {
    int r = reachFrom(content, p->getTitolo());
    if (r > best)
      best = r;
    ++p;
  } while (p != content.end());
  return best;
}

int ArchivioMusicale::metodo2()
{
  if (content.empty())
    return -1;
  std::vector<int> v;
  std::list<Album>::iterator p = content.begin();
  do
  {
    v.push_back(p->getPrezzo());
    ++p;
  } while (p != content.end());

  bool swapped = false;
  do
  {
    swapped = false;
    for (std::size_t k = 0; k + 1 < v.size(); k++)
    {
      if (v[k] > v[k + 1])
      {
        int t = v[k];
        v[k] = v[k + 1];
        v[k + 1] = t;
        swapped = true;
      }
    }
  } while (swapped);

  // Takes the upper middle for an even count: sorted 10, 20, 30, 40 gives index 2, so 30.
  return v[v.size() / 2];
}

int ArchivioMusicale::metodo1()
{
  if (content.empty())
    return -1;
  int bestTotal = 0;
  int bestCount = 0;
  std::list<Album>::iterator i = content.begin();
  do
  {
    int total = 0;
    int count = 0;
    std::string who = i->getAutore();
    std::list<Album>::iterator j = content.begin();
    do
    {
      if (j->getAutore() == who)
      {
        total = total + j->getPrezzo();
        count = count + 1;
      }
      ++j;
    } while (j != content.end());
    // Strict comparison leaves a tie with the author met first.
    if (count > bestCount)
    {
      bestTotal = total;
      bestCount = count;
    }
    ++i;
  } while (i != content.end());
  return bestTotal;
}
