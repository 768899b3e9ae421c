/*
 * Derives four results from the album list without changing it, each -1 when there are no albums.
 * The link queries first build the multimap, then ask for a count per title, which is either found
 * in the cache or worked out by a stack-based walk. The author and price queries use nested passes
 * over the list, so their cost grows with the square of its length.
 */
#include "ArchivioMusicale.h"
#include <map>
#include <set>
#include <stack>
#include <string>
#include <vector>

/* links as a multimap title -> link; results cached per title */

static void gather(const std::multimap<std::string, std::string>& g, const std::string& root, std::set<std::string>& found)
{
  std::stack<std::string> todo;
  todo.push(root);
  while (!todo.empty())
  {
    // The title is copied because pop destroys the element that top refers to.
    std::string cur = todo.top();
    todo.pop();
    std::pair<std::multimap<std::string, std::string>::const_iterator,
              std::multimap<std::string, std::string>::const_iterator> r = g.equal_range(cur);
    // Albums may share a title, so one title can have several links and the whole range is
    // followed.
    for (std::multimap<std::string, std::string>::const_iterator e = r.first; e != r.second; ++e)
      if (found.insert(e->second).second)
        todo.push(e->second);
  }
}

static int cached(const std::multimap<std::string, std::string>& g, const std::string& root, std::map<std::string, int>& cache)
{
  std::map<std::string, int>::iterator c = cache.find(root);
  if (c != cache.end())
    return c->second;
  std::set<std::string> found;
  gather(g, root, found);
  // Only the number of titles is kept, for this root alone; titles met on the way get no entry.
  cache[root] = (int)found.size();
  return cache[root];
}

static std::multimap<std::string, std::string> makeGraph(const std::list<Album>& albums)
{
  std::multimap<std::string, std::string> g;
  for (std::list<Album>::const_iterator a = albums.begin(); a != albums.end(); ++a)
    g.insert(std::make_pair(a->getTitolo(), a->getCollegamentoA()));
  return g;
}

/* author with most albums: count for each album, keep the first strict maximum */
int ArchivioMusicale::metodo1()
{
  if (content.empty())
    return -1;
  std::string top;
  int topN = -1;
  for (std::list<Album>::iterator a = content.begin(); a != content.end(); ++a)
  {
    int k = 0;
    for (std::list<Album>::iterator b = content.begin(); b != content.end(); ++b)
      if (b->getAutore() == a->getAutore())
        k++;
    // With authors X, Y, Y, X both count 2; X is met first and Y cannot replace it.
    if (k > topN)
    {
      topN = k;
      top = a->getAutore();
    }
  }
  int total = 0;
  for (std::list<Album>::iterator a = content.begin(); a != content.end(); ++a)
    if (a->getAutore() == top)
      total += a->getPrezzo();
  return total;
}

/* median: the price with at most n/2 below it and more than n/2 at or below */
int ArchivioMusicale::metodo2()
{
  if (content.empty())
    return -1;
  int mid = (int)content.size() / 2;
  for (std::list<Album>::iterator a = content.begin(); a != content.end(); ++a)
  {
    int lt = 0, le = 0;
    for (std::list<Album>::iterator b = content.begin(); b != content.end(); ++b)
    {
      if (b->getPrezzo() < a->getPrezzo())
        lt++;
      if (b->getPrezzo() <= a->getPrezzo())
        le++;
    }
    // For 5, 10, 30 mid is 1: 5 has le 1 and fails, 10 has lt 1 and le 2 and is returned.
    if (lt <= mid && mid < le)
      return a->getPrezzo();
  }
  return -1;
}

int ArchivioMusicale::metodo3()
{
  if (content.empty())
    return -1;
  std::multimap<std::string, std::string> g = makeGraph(content);
  std::map<std::string, int> cache;
  int top = -1;
  for (std::list<Album>::iterator a = content.begin(); a != content.end(); ++a)
  {
    // Albums with the same title share one cache entry, so the walk runs once per distinct title.
    int r = cached(g, a->getTitolo(), cache);
    if (r > top)
      top = r;
  }
  return top;
}

int ArchivioMusicale::metodo4()
{
  if (content.empty())
    return -1;
  std::map<std::string, int> cache;
  // The temporary graph lives until the call has finished, and the result is a plain int, so
  // nothing refers to it afterwards.
  return cached(makeGraph(content), content.front().getTitolo(), cache);
}
