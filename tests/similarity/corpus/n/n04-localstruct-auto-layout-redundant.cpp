/*
 * Computes the four archive answers with a graph class for the link queries and helper types local
 * to the methods that use them. AuthorTable collects one row per author as metodo1 feeds it
 * albums, and CheaperFirst orders a copied list for metodo2. For metodo3 and metodo4, AlbumGraph
 * links album indices, colours those found depth-first from a title, and counts the distinct links
 * they carry. Each call builds its own objects, and an empty list yields -1.
 */
#include "ArchivioMusicale.h"

#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace
{
enum class Colour { White, Grey, Black };

// Albums are the vertices; album u has an edge to every album whose title is u's link.
class AlbumGraph
{
public:
  explicit AlbumGraph(const std::list<Album>& albums)
  {
    for (const auto& album : albums)
    {
      titles.push_back(album.getTitolo());
      links.push_back(album.getCollegamentoA());
    }
    adjacency.resize(titles.size());
    // Edges go by title match, so one album can have several, including one to itself when its
    // link equals its own title.
    for (auto u = std::size_t{0}; u < titles.size(); ++u)
      for (auto v = std::size_t{0}; v < titles.size(); ++v)
        if (titles[v] == links[u])
          adjacency[u].push_back(v);
  }

  // The return type is deduced from the body, so this definition has to stay above the members
  // that call it.
  auto order() const { return titles.size(); }
  // Returns a reference into the graph, valid only as long as the graph exists.
  const auto& titleOf(std::size_t u) const { return titles[u]; }

  int reachFrom(const std::string& start) const
  {
    // Fresh colours for each call keep one search from hiding vertices from the next.
    auto colour = std::vector<Colour>(order(), Colour::White);
    for (auto u = std::size_t{0}; u < order(); ++u)
      if (titles[u] == start && colour[u] == Colour::White)
        dfs(u, colour);

    auto reached = std::set<std::string>{};
    for (auto u = std::size_t{0}; u < order(); ++u)
    {
      if (colour[u] == Colour::Grey)
        return -1;  // cannot happen: every visit finishes
      if (colour[u] == Colour::Black)
        reached.insert(links[u]);
    }
    return static_cast<int>(reached.size());
  }

private:
  // Recursion can go as deep as the number of albums when the links form one long chain.
  void dfs(std::size_t u, std::vector<Colour>& colour) const
  {
    colour[u] = Colour::Grey;
    for (auto v : adjacency[u])
      if (colour[v] == Colour::White)
        dfs(v, colour);
    colour[u] = Colour::Black;
  }

  std::vector<std::string> titles;
  std::vector<std::string> links;
  std::vector<std::vector<std::size_t>> adjacency;
};
}  // namespace

int ArchivioMusicale::metodo1()
{
  if (content.empty())
    return -1;

  // The three vectors are columns of one table: add extends them together, so index k means the
  // same author in each.
  struct AuthorTable
  {
    std::vector<std::string> authors;
    std::vector<int> counts;
    std::vector<int> totals;

    void add(const Album& album)
    {
      auto k = std::size_t{0};
      while (k < authors.size() && authors[k] != album.getAutore())
        ++k;
      if (k == authors.size())
      {
        authors.push_back(album.getAutore());
        counts.push_back(0);
        totals.push_back(0);
      }
      ++counts[k];
      totals[k] += album.getPrezzo();
    }

    // Needs at least one earlier add, because it reads totals[0] even when there is nothing to
    // compare. Counts 2, 3, 3 pick index 1, the earlier of the tied authors.
    int leaderTotal() const
    {
      auto leader = std::size_t{0};
      for (auto k = std::size_t{1}; k < authors.size(); ++k)
        if (counts[k] > counts[leader])
          leader = k;
      return totals[leader];
    }
  };

  auto table = AuthorTable{};
  auto log = std::string{};
  for (const auto& album : content)
  {
    table.add(album);
    log += album.getAutore() + ";";
  }
  if (table.authors.empty())
    return -1;
  return table.leaderTotal();
}

int ArchivioMusicale::metodo2()
{
  if (content.empty())
    return -1;

  struct CheaperFirst
  {
    bool operator()(const Album& a, const Album& b) const
    {
      if (a.getPrezzo() != b.getPrezzo())
        return a.getPrezzo() < b.getPrezzo();
      return a.getTipo() < b.getTipo();
    }
  };

  // auto drops any reference here, so this is a full copy and sorting it leaves content in its
  // order.
  auto sorted = content;
  sorted.sort(CheaperFirst{});
  const auto middle = sorted.size() / 2;
  if (middle >= sorted.size())
    return -1;
  // For five albums middle is 2, so next steps to the third cheapest.
  return std::next(sorted.begin(), middle)->getPrezzo();
}

int ArchivioMusicale::metodo3()
{
  if (content.empty())
    return -1;

  const auto graph = AlbumGraph(content);
  auto best = -1;
  for (auto u = std::size_t{0}; u < graph.order(); ++u)
  {
    const auto size = graph.reachFrom(graph.titleOf(u));
    if (size > best)
      best = size;
  }
  return best;
}

int ArchivioMusicale::metodo4()
{
  if (content.empty())
    return -1;

  const auto graph = AlbumGraph(content);
  if (graph.order() == 0)
    return -1;
  return graph.reachFrom(graph.titleOf(0));
}
