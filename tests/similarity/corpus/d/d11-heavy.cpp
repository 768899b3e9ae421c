/*
 * Reduces the album list to one record per author, a min-heap of prices, or a graph of numbered
 * titles, depending on the query. The author records are filled in a single pass and then compared
 * pairwise. The link queries build the graph first and then walk it depth first, counting the
 * nodes they reach. An empty list gives -1 in all four queries.
 */
#include "ArchivioMusicale.h"
#include <functional>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

struct Artist
{
  std::string who;
  int albums;
  int sum;
  int firstSeen;

  Artist(const std::string& w, int at) : who(w), albums(0), sum(0), firstSeen(at) {}

  void count(const Album& a)
  {
    albums++;
    sum += a.getPrezzo();
  }
};

// Orders by album count, and on equal counts puts the author first seen later below the other. An
// author is not worse than itself, so metodo1 can compare top with itself on its first step.
static bool worse(const Artist& x, const Artist& y)
{
  if (x.albums == y.albums)
    return x.firstSeen > y.firstSeen;
  return x.albums < y.albums;
}

static std::vector<Artist> collect(const std::list<Album>& albums)
{
  std::vector<Artist> artists;
  int at = 0;
  for (const Album& a : albums)
  {
    std::vector<Artist>::iterator p = artists.begin();
    while (p != artists.end() && p->who != a.getAutore())
      ++p;
    if (p != artists.end())
      p->count(a);
    else
    {
      artists.push_back(Artist(a.getAutore(), at));
      artists.back().count(a);
    }
    // Advances for each album, not for each author, so firstSeen is a position in the list:
    // authors X, X, Y give 0 for X and 2 for Y.
    at++;
  }
  return artists;
}

int ArchivioMusicale::metodo1()
{
  if (!content.empty())
  {
    std::vector<Artist> artists = collect(content);
    std::vector<Artist>::iterator top = artists.begin();
    for (std::vector<Artist>::iterator p = artists.begin(); p != artists.end(); ++p)
      if (worse(*top, *p))
        top = p;
    return top->sum;
  }
  return -1;
}

int ArchivioMusicale::metodo2()
{
  if (!content.empty())
  {
    std::priority_queue<int, std::vector<int>, std::greater<int>> heap;
    for (const Album& a : content)
      heap.push(a.getPrezzo());
    // The limit is fixed before the first pop; testing heap.size() / 2 in the condition would
    // shift as the heap shrinks. Seven prices drop three and leave the fourth smallest.
    for (std::size_t drop = heap.size() / 2; drop > 0; drop--)
      heap.pop();
    return heap.top();
  }
  return -1;
}

class Links
{
public:
  explicit Links(const std::list<Album>& albums)
  {
    for (const Album& a : albums)
    {
      int src = node(a.getTitolo());
      int dst = node(a.getCollegamentoA());
      // Done last because node can append to edges and move its storage.
      edges[src].push_back(dst);
    }
  }

  int from(const std::string& title)
  {
    int s = node(title);
    // Sized after node(title), which may have added a node for an unknown title.
    std::vector<bool> seen(edges.size(), false);
    std::vector<int> todo(1, s);
    int n = 0;
    while (!todo.empty())
    {
      int u = todo.back();
      todo.pop_back();
      for (int v : edges[u])
      {
        // Skips nodes already counted, which ends cycles and ignores repeated links. s starts
        // unmarked, so a link from a title to itself counts as 1.
        if (seen[v])
          continue;
        seen[v] = true;
        n++;
        todo.push_back(v);
      }
    }
    return n;
  }

private:
  int node(const std::string& title)
  {
    std::unordered_map<std::string, int>::iterator f = index.find(title);
    if (f == index.end())
    {
      int id = static_cast<int>(edges.size());
      index[title] = id;
      edges.push_back(std::vector<int>());
      return id;
    }
    return f->second;
  }

  std::unordered_map<std::string, int> index;
  std::vector<std::vector<int>> edges;
};

int ArchivioMusicale::metodo3()
{
  // Stays -1 when there are no albums; otherwise the first walk replaces it, since a count is not
  // negative.
  int most = -1;
  if (!content.empty())
  {
    Links g(content);
    for (const Album& a : content)
    {
      int n = g.from(a.getTitolo());
      if (most < n)
        most = n;
    }
  }
  return most;
}

int ArchivioMusicale::metodo4()
{
  if (content.empty())
    return -1;
  Links g(content);
  return g.from(content.front().getTitolo());
}
