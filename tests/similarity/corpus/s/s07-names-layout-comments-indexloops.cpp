/*
 * Models the links as a Graph of heap-allocated Vertex objects and the authors as ArtistCounter
 * objects. The Graph constructor adds one edge per album; metodo3 and metodo4 each build a Graph
 * of their own and call reachable on its vertices. metodo1 and metodo2 leave the graph aside and
 * work on prices. All four return -1 for empty content.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>

class Vertex
{
public:
  explicit Vertex(const std::string &label) : label(label), mark(0) {}
  const std::string &getLabel() const { return label; }
  std::vector<Vertex *> &getEdges() { return edges; }
  void addEdge(Vertex *v) { edges.push_back(v); }
  int getMark() const { return mark; }
  void setMark(int m) { mark = m; }

private:
  std::string label;
  std::vector<Vertex *> edges;
  int mark;
};

// owns the vertices; one per distinct title (targets included)
class Graph
{
public:
  explicit Graph(std::list<Album> &albums)
  {
    for (std::list<Album>::iterator it = albums.begin(); it != albums.end(); ++it)
    {
      Vertex *src = find(it->getTitolo());
      Vertex *dst = find(it->getCollegamentoA());
      src->addEdge(dst);
    }
  }
  ~Graph()
  {
    for (std::size_t i = 0; i < vertices.size(); i++)
      delete vertices[i];
  }
  // The destructor deletes the vertices, so a copied Graph would delete them a second time.
  Graph(const Graph &) = delete;
  Graph &operator=(const Graph &) = delete;

  // Also creates: an unknown label gets a new vertex with no edges. Growing the vector moves
  // pointers, not vertices, so src stays valid while dst is looked up.
  Vertex *find(const std::string &label)
  {
    for (std::size_t i = 0; i < vertices.size(); i++)
      if (vertices[i]->getLabel() == label)
        return vertices[i];
    Vertex *v = new Vertex(label);
    vertices.push_back(v);
    return v;
  }

  // each walk uses a fresh mark value, so no reset is needed
  int reachable(Vertex *from)
  {
    ++round;
    int n = 0;
    std::vector<Vertex *> stack;
    // from is left unmarked, so with A to B and B to A the walk from A counts B and then A, giving
    // 2.
    stack.push_back(from);
    while (!stack.empty())
    {
      Vertex *v = stack.back();
      stack.pop_back();
      std::vector<Vertex *> &out = v->getEdges();
      for (std::size_t i = 0; i < out.size(); i++)
      {
        if (out[i]->getMark() != round)
        {
          // Marked on push rather than on pop, so a vertex reached by two edges is counted and
          // stacked once.
          out[i]->setMark(round);
          ++n;
          stack.push_back(out[i]);
        }
      }
    }
    return n;
  }

  std::vector<Vertex *> &getVertices() { return vertices; }

private:
  std::vector<Vertex *> vertices;
  int round = 0;
};

class ArtistCounter
{
public:
  ArtistCounter(const std::string &artist, int price) : artist(artist), records(1), sum(price) {}
  const std::string &getArtist() const { return artist; }
  int getRecords() const { return records; }
  int getSum() const { return sum; }
  void add(int price)
  {
    ++records;
    sum += price;
  }

private:
  std::string artist;
  int records;
  int sum;
};

int ArchivioMusicale::metodo1()
{
  if (content.empty())
    return -1;
  std::vector<ArtistCounter *> counters; // first seen first
  for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
  {
    ArtistCounter *hit = nullptr;
    for (std::size_t i = 0; i < counters.size(); i++)
      if (counters[i]->getArtist() == it->getAutore())
        hit = counters[i];
    if (hit != nullptr)
      hit->add(it->getPrezzo());
    else
      counters.push_back(new ArtistCounter(it->getAutore(), it->getPrezzo()));
  }
  // The first artist seen leads at the start, and the strict comparison below lets a later one
  // take over only with more records.
  ArtistCounter *top = counters[0];
  for (std::size_t i = 0; i < counters.size(); i++)
    if (counters[i]->getRecords() > top->getRecords())
      top = counters[i];
  // Taken before the loop that deletes the counters, since top points to one of them.
  int answer = top->getSum();
  for (std::size_t i = 0; i < counters.size(); i++)
    delete counters[i];
  return answer;
}

int ArchivioMusicale::metodo2()
{
  if (content.empty())
    return -1;
  std::list<int> values;
  for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
    values.push_back(it->getPrezzo());
  values.sort();
  std::list<int>::iterator mid = values.begin();
  for (std::size_t k = 0; k < values.size() / 2; ++k)
    ++mid;
  return *mid;
}

int ArchivioMusicale::metodo3()
{
  if (content.empty())
    return -1;
  Graph g(content);
  int most = 0;
  std::vector<Vertex *> &all = g.getVertices();
  for (std::size_t i = 0; i < all.size(); i++)
  {
    int r = g.reachable(all[i]);
    if (r > most)
      most = r;
  }
  return most;
}

int ArchivioMusicale::metodo4()
{
  if (content.empty())
    return -1;
  Graph g(content);
  // The constructor has already added this title, so find returns its existing vertex.
  return g.reachable(g.find(content.front().getTitolo()));
}
