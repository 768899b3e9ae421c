#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

typedef std::list<Album>::const_iterator Cursor;

// from `at` to the end: the number of albums by `artist`, or with byPrice their total price
static int tally(Cursor at, Cursor stop, const std::string& artist, bool byPrice)
{
  if (at == stop)
    return 0;
  int here = 0;
  if (at->getAutore() == artist)
    here = byPrice ? at->getPrezzo() : 1;
  return here + tally(std::next(at), stop, artist, byPrice);
}

// the album that decides the top artist; an equal count never replaces it
static Cursor leading(Cursor at, Cursor first, Cursor stop, Cursor sofar, int bestSoFar)
{
  if (at == stop)
    return sofar;
  const int k = tally(first, stop, at->getAutore(), false);
  if (k > bestSoFar)
    return leading(std::next(at), first, stop, at, k);
  return leading(std::next(at), first, stop, sofar, bestSoFar);
}

int ArchivioMusicale::metodo1()
{
  if (!content.empty())
  {
    Cursor top = leading(content.begin(), content.begin(), content.end(), content.begin(), 0);
    return tally(content.begin(), content.end(), top->getAutore(), true);
  }
  else
    return -1;
}

static void gather(Cursor at, Cursor stop, std::vector<int>& out)
{
  if (at == stop)
    return;
  out.push_back(at->getPrezzo());
  gather(std::next(at), stop, out);
}

// move xs[k] left until it sits in order
static void sink(std::vector<int>& xs, std::size_t k)
{
  if (k == 0 || xs[k - 1] <= xs[k])
    return;
  std::swap(xs[k - 1], xs[k]);
  sink(xs, k - 1);
}

// sorts the first len values, recursively
static void sortFirst(std::vector<int>& xs, std::size_t len)
{
  if (len <= 1)
    return;
  sortFirst(xs, len - 1);
  sink(xs, len - 1);
}

int ArchivioMusicale::metodo2()
{
  if (!content.empty())
  {
    std::vector<int> xs;
    gather(content.begin(), content.end(), xs);
    sortFirst(xs, xs.size());
    return xs[xs.size() / 2];
  }
  else
    return -1;
}

// follows, recursively, the links of the albums named `name`, scanning from `at`
static void follow(const std::list<Album>& all, Cursor at, const std::string& name,
                   std::set<std::string>& seen)
{
  if (at == all.end())
    return;
  if (at->getTitolo() == name)
  {
    const std::string target = at->getCollegamentoA();
    if (seen.insert(target).second)
      follow(all, all.begin(), target, seen);
  }
  follow(all, std::next(at), name, seen);
}

static int reachedFrom(const std::list<Album>& all, const std::string& name)
{
  std::set<std::string> seen;
  follow(all, all.begin(), name, seen);
  return static_cast<int>(seen.size());
}

static int largest(const std::list<Album>& all, Cursor at)
{
  if (at == all.end())
    return -1;
  return std::max(reachedFrom(all, at->getTitolo()), largest(all, std::next(at)));
}

int ArchivioMusicale::metodo3()
{
  if (!content.empty())
    return largest(content, content.begin());
  else
    return -1;
}

int ArchivioMusicale::metodo4()
{
  if (!content.empty())
    return reachedFrom(content, content.front().getTitolo());
  else
    return -1;
}
