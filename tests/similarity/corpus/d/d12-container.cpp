/*
 * Copies the needed album fields into deques and runs standard algorithms over them. Authors and
 * prices, like titles and links, are parallel: the same position in both belongs to the same
 * album. The link queries fill titles and links first and then walk them, so each step searches
 * plain strings instead of the album list. Empty content returns -1 before any copy is made.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <string>
#include <deque>
using namespace std;

int ArchivioMusicale::metodo1() {
  if (content.empty())
    return -1;
  deque<string> authors;
  deque<int> prices;
  for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
    authors.push_back(it->getAutore());
    prices.push_back(it->getPrezzo());
  }

  deque<string>::iterator winner = authors.begin();
  long most = 0;
  for (deque<string>::iterator it = authors.begin(); it != authors.end(); ++it) {
    if (find(authors.begin(), it, *it) != it)
      continue;  // not this author's first album
    // Counting from it is enough, since the check above proved there is no earlier album by this
    // author.
    long c = count_if(it, authors.end(), [&it](const string& a) { return a == *it; });
    if (c > most) {
      most = c;
      winner = it;
    }
  }

  int sum = 0;
  // p moves in step with it, so *p is the price of the album whose author is being compared.
  deque<int>::iterator p = prices.begin();
  for (deque<string>::iterator it = authors.begin(); it != authors.end(); ++it, ++p)
    if (*it == *winner)
      sum += *p;
  return sum;
}

int ArchivioMusicale::metodo2() {
  if (content.empty())
    return -1;
  deque<int> prices;
  for (list<Album>::iterator it = content.begin(); it != content.end(); ++it)
    prices.push_back(it->getPrezzo());
  deque<int>::iterator middle = prices.begin() + prices.size() / 2;
  // Sorts only the lowest prices, up to and including middle; the + 1 is there because the range
  // end is exclusive. With 4 prices the first three are put in order and the third is returned.
  partial_sort(prices.begin(), middle + 1, prices.end());
  return *middle;
}

static int reached(const deque<string>& titles, const deque<string>& links, const string& start) {
  deque<string> seen;
  deque<string> open(1, start);
  while (!open.empty()) {
    // Takes the newest title first. The order of expansion does not affect the result, which is
    // only the number of titles seen.
    string t = open.back();
    open.pop_back();
    deque<string>::const_iterator it = find(titles.begin(), titles.end(), t);
    while (it != titles.end()) {
      // The offset of the match in titles picks the same album's link.
      const string& l = links[it - titles.begin()];
      if (!any_of(seen.begin(), seen.end(), [&l](const string& s) { return s == l; })) {
        seen.push_back(l);
        open.push_back(l);
      }
      // Goes on to the next album with this title, so all its links are followed.
      it = find(it + 1, titles.end(), t);
    }
  }
  return seen.size();
}

static void split(list<Album>& albums, deque<string>& titles, deque<string>& links) {
  for (list<Album>::iterator it = albums.begin(); it != albums.end(); ++it) {
    titles.push_back(it->getTitolo());
    links.push_back(it->getCollegamentoA());
  }
}

int ArchivioMusicale::metodo3() {
  if (content.empty())
    return -1;
  deque<string> titles, links;
  split(content, titles, links);
  int best = -1;
  // titles must not change in this loop, because it and the lambda below refer to its elements.
  for (deque<string>::iterator it = titles.begin(); it != titles.end(); ++it) {
    if (find_if(titles.begin(), it, [&it](const string& s) { return s == *it; }) != it)
      continue;  // same title, same walk
    int r = reached(titles, links, *it);
    if (r > best)
      best = r;
  }
  return best;
}

int ArchivioMusicale::metodo4() {
  if (content.empty())
    return -1;
  deque<string> titles, links;
  split(content, titles, links);
  return reached(titles, links, titles.front());
}
