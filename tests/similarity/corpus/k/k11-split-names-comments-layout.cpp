/*
 * Answers four questions about the album list: what the most frequent author's albums cost
 * together, the median price, and how many titles can be reached over links, at best and from the
 * first album. Each query returns -1 for an empty list. Both link queries go through closureSize,
 * while the author query counts with authorAlbumsFrom and then makes a second pass for the prices.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>

/* small helpers so that each query reads short */

static bool inVector(const std::vector<std::string>& v, const std::string& s)
{
  for (unsigned k = 0; k < v.size(); ++k)
    if (v[k] == s) return true;
  return false;
}

static int authorAlbumsFrom(std::list<Album>::iterator from, std::list<Album>::iterator end, const std::string& who)
{
  int c = 0;
  for (std::list<Album>::iterator j = from; j != end; ++j)
    if (j->getAutore() == who) ++c;
  return c;
}

// Depth-first walk that counts distinct link targets. The start counts only if a link leads back
// to it: with A->B and B->A the result from A is 2, with A->B alone it is 1.
static int closureSize(std::list<Album>& albums, const std::string& start)
{
  std::vector<std::string> reached, todo;
  todo.push_back(start);
  while (!todo.empty())
  {
    std::string t = todo.back();
    todo.pop_back();
    for (std::list<Album>::iterator a = albums.begin(); a != albums.end(); ++a)
    {
      if (a->getTitolo() != t) continue;
      std::string to = a->getCollegamentoA();
      // Queueing a target just once is what ends the walk on cyclic links.
      if (inVector(reached, to)) continue;
      reached.push_back(to);
      todo.push_back(to);
    }
  }
  return reached.size();
}

int ArchivioMusicale::metodo1()
{
  if (content.empty()) return -1;
  std::vector<std::string> met;
  std::string leader;
  int most = 0;
  for (std::list<Album>::iterator i = content.begin(); i != content.end(); ++i)
  {
    std::string name = i->getAutore();
    if (inVector(met, name)) continue;   // this author was counted already
    met.push_back(name);
    // Counting from i is enough, as this is the author's first appearance; on a tie the earlier
    // author stays.
    int c = authorAlbumsFrom(i, content.end(), name);
    if (c <= most) continue;
    most = c;
    leader = name;
  }
  int s = 0;
  for (std::list<Album>::iterator i = content.begin(); i != content.end(); ++i)
    if (i->getAutore() == leader) s += i->getPrezzo();
  return s;
}

int ArchivioMusicale::metodo2()
{
  if (content.empty()) return -1;
  /* rank test: the wanted price has at most n/2 smaller prices and more
     than n/2 prices not larger than itself */
  int half = content.size() / 2;
  for (std::list<Album>::iterator i = content.begin(); i != content.end(); ++i)
  {
    int p = i->getPrezzo(), lt = 0, le = 0;
    for (std::list<Album>::iterator j = content.begin(); j != content.end(); ++j)
    {
      if (j->getPrezzo() < p) ++lt;
      if (j->getPrezzo() <= p) ++le;
    }
    // With prices 10, 20, 30, 40 half is 2: 20 fails with le 2, 30 passes with lt 2 and le 3.
    if (lt <= half && half < le) return p;
  }
  return -1;
}

int ArchivioMusicale::metodo3()
{
  if (content.empty()) return -1;
  int best = -1;
  for (std::list<Album>::iterator s = content.begin(); s != content.end(); ++s)
  {
    int here = closureSize(content, s->getTitolo());
    if (here > best) best = here;
  }
  return best;
}

int ArchivioMusicale::metodo4()
{
  if (content.empty()) return -1;
  return closureSize(content, content.front().getTitolo());
}
