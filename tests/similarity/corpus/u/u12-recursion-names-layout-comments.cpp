/*
 * Derives the leading author's price total, a median price and two link counts from content,
 * returning -1 when it is empty. The link counts rest on a recursive walk: followFrom creates a
 * fresh set of marks and a counter, and dive shares both by reference through its nested calls.
 * Separate starts therefore do not influence each other.
 */
#include "ArchivioMusicale.h"
#include <map>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1()
{
  if (content.empty()) return -1;
  std::map<std::string, int> tally;
  std::list<Album>::iterator i = content.begin();
  do { tally[i->getAutore()]++; ++i; } while (i != content.end());
  std::string lead = content.front().getAutore();
  i = content.begin();
  do {
    // Equal tallies do not displace lead, so the tied author who appears first in the list wins.
    if (tally[i->getAutore()] > tally[lead]) lead = i->getAutore();
    ++i;
  } while (i != content.end());
  int sum = 0;
  i = content.begin();
  do {
    if (i->getAutore() == lead) sum += i->getPrezzo();
    ++i;
  } while (i != content.end());
  return sum;
}

int ArchivioMusicale::metodo2()
{
  if (content.empty()) return -1;
  std::vector<int> sorted;
  std::list<Album>::iterator i = content.begin();
  do {
    int price = i->getPrezzo();
    std::vector<int>::iterator spot = sorted.begin();
    while (spot != sorted.end() && *spot < price) ++spot;
    // The insertion point precedes equal prices as well, and the vector stays in ascending order
    // for the next scan.
    sorted.insert(spot, price);
    ++i;
  } while (i != content.end());
  return sorted[sorted.size() / 2];
}

// recursive depth-first: mark a title, then go into it
static void dive(std::list<Album>& all, const std::string& t, std::map<std::string, bool>& marked, int& n)
{
  for (std::list<Album>::iterator b = all.begin(); b != all.end(); ++b)
    if (b->getTitolo() == t && !marked[b->getCollegamentoA()]) {
      // The mark must be set before the recursive call, or a cycle such as A to B to A would
      // recurse without end. It also limits the depth to the number of distinct targets plus the
      // first call.
      marked[b->getCollegamentoA()] = true;
      n++;
      dive(all, b->getCollegamentoA(), marked, n);
    }
}

static int followFrom(std::list<Album>& all, const std::string& t)
{
  std::map<std::string, bool> marked;
  int n = 0;
  dive(all, t, marked, n);
  return n;
}

int ArchivioMusicale::metodo3()
{
  if (content.empty()) return -1;
  int top = -1;
  std::list<Album>::iterator i = content.begin();
  do {
    int r = followFrom(content, i->getTitolo());
    if (r > top) top = r;
    ++i;
  } while (i != content.end());
  return top;
}

int ArchivioMusicale::metodo4()
{
  if (content.empty()) return -1;
  return followFrom(content, content.front().getTitolo());
}
