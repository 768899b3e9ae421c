/*
 * Computes four figures about the albums in the list, or -1 when there are none. Author and price
 * queries are direct loops, the second on a sorted copy of the prices. The link queries go through
 * a search that starts at one title, looks up its albums by scanning the list, and appends each
 * newly seen link to a growing work list. One of them tries each album's title as origin, the
 * other only the first album's.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

using namespace std;

// Exam: music archive queries (my solution)

int
ArchivioMusicale::metodo1 ()
{
  if (content.size () == 0)
    return -1;

  string topAuthor = "";
  int topCount = -1;

  list<Album>::iterator it = content.begin ();
  while (it != content.end ())
    {
      string author = it->getAutore ();
      int n = 0;
      list<Album>::iterator it2 = content.begin ();
      while (it2 != content.end ())
        {
          if (it2->getAutore () == author)
            n++;
          ++it2;
        }
      // Strictly greater, so the first author to reach the top count keeps it. With authors X, Y,
      // Y, X both have 2 and X is chosen.
      if (n > topCount)
        {
          topCount = n;
          topAuthor = author;
        }
      ++it;
    }

  // A second pass is needed because the leading author is known only once all counts have been
  // compared.
  int total = 0;
  it = content.begin ();
  while (it != content.end ())
    {
      if (it->getAutore () == topAuthor)
        total = total + it->getPrezzo ();
      ++it;
    }
  return total;
}

int
ArchivioMusicale::metodo2 ()
{
  if (content.size () == 0)
    return -1;

  // copio i costs in un vettore, cosi' la lista non cambia
  vector<int> costs;
  list<Album>::iterator it = content.begin ();
  while (it != content.end ())
    {
      costs.push_back (it->getPrezzo ());
      ++it;
    }

  // sort ascending (bubble)
  int n = costs.size ();
  int i = 0;
  // n - 1 passes are enough, as each one moves the largest unsorted price to its final place.
  while (i < n - 1)
    {
      int j = 0;
      while (j < n - 1 - i)
        {
          if (costs[j] > costs[j + 1])
            {
              int swap = costs[j];
              costs[j] = costs[j + 1];
              costs[j + 1] = swap;
            }
          j++;
        }
      i++;
    }

  // The empty case has returned above, so n / 2 is a valid index; a single price gives index 0.
  return costs[n / 2];
}

// vero se il name e' gia' nel vettore dei seenTitles
static bool
alreadySeen (vector<string> &seenTitles, string name)
{
  int i = 0;
  while (i < (int)seenTitles.size ())
    {
      if (seenTitles[i] == name)
        return true;
      i++;
    }
  return false;
}

// n i titoli raggiungibili partendo da "origin" seguendo i collegamenti
static int
countReachable (list<Album> &archive, string origin)
{
  vector<string> seenTitles;
  // Expanded titles stay in place and k steps past them, so titles are handled in the order they
  // were found.
  vector<string> toExpand;
  toExpand.push_back (origin);

  int k = 0;
  while (k < (int)toExpand.size ())
    {
      // Taken by value, since a push_back further down can reallocate toExpand.
      string current = toExpand[k];
      list<Album>::iterator it = archive.begin ();
      while (it != archive.end ())
        {
          // Several albums may share a title, so the scan goes on after a match and follows the
          // link of each one.
          if (it->getTitolo () == current)
            {
              string target = it->getCollegamentoA ();
              // A target no album carries is counted too; when its turn comes it matches nothing
              // and adds no further titles.
              if (!alreadySeen (seenTitles, target))
                {
                  seenTitles.push_back (target);
                  toExpand.push_back (target);
                }
            }
          ++it;
        }
      k++;
    }
  return seenTitles.size ();
}

int
ArchivioMusicale::metodo3 ()
{
  if (content.size () == 0)
    return -1;

  // Replaced in the first round, since a count is never negative.
  int maximum = -1;
  list<Album>::iterator it = content.begin ();
  while (it != content.end ())
    {
      int c = countReachable (content, it->getTitolo ());
      if (c > maximum)
        maximum = c;
      ++it;
    }
  return maximum;
}

int
ArchivioMusicale::metodo4 ()
{
  if (content.size () == 0)
    return -1;
  return countReachable (content, content.front ().getTitolo ());
}
