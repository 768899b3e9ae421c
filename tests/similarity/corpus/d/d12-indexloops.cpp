/*
 * Works on vectors copied from the album list and addresses albums by index, so one index reaches
 * an author and its price, or a title and its link. The first-album checks skip authors and titles
 * already handled, which saves repeated counts and walks. Both link queries split the list into
 * vectors before they start a walk. Each query gives -1 when there are no albums.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <string>
#include <vector>
using namespace std;

int ArchivioMusicale::metodo1() {
  if (content.empty())
    return -1;
  vector<string> authors;
  vector<int> prices;
  for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
    authors.push_back(it->getAutore());
    prices.push_back(it->getPrezzo());
  }

  size_t winner = 0;
  long most = 0;
  for (size_t i = 0; i < authors.size(); ++i) {
    // find stops at its range end, position i, when no earlier entry matches; any other result
    // means the author was already counted.
    if (find(authors.begin(), authors.begin() + i, authors[i]) != authors.begin() + i)
      continue;  // not this author's first album
    long c = count_if(authors.begin() + i, authors.end(), [&](const string& a) { return a == authors[i]; });
    // Strict, so a later author with the same count does not replace the winner: X, Y, Y, X keeps
    // index 0.
    if (c > most) {
      most = c;
      winner = i;
    }
  }

  int sum = 0;
  for (size_t i = 0; i < authors.size(); ++i)
    if (authors[i] == authors[winner])
      sum += prices[i];
  return sum;
}

int ArchivioMusicale::metodo2() {
  if (content.empty())
    return -1;
  vector<int> prices;
  for (list<Album>::iterator it = content.begin(); it != content.end(); ++it)
    prices.push_back(it->getPrezzo());
  size_t middle = prices.size() / 2;
  // Puts positions 0 to middle in final order and leaves the rest unspecified, so only
  // prices[middle] and those before it may be relied on.
  partial_sort(prices.begin(), prices.begin() + middle + 1, prices.end());
  return prices[middle];
}

static int reached(const vector<string>& titles, const vector<string>& links, const string& start) {
  vector<string> seen;
  vector<string> open(1, start);
  while (!open.empty()) {
    string t = open.back();
    open.pop_back();
    // A failed search gives titles.size(), which ends the loop below; a link to a title without an
    // album therefore leads no further.
    size_t i = find(titles.begin(), titles.end(), t) - titles.begin();
    while (i < titles.size()) {
      const string& l = links[i];
      if (!any_of(seen.begin(), seen.end(), [&l](const string& s) { return s == l; })) {
        seen.push_back(l);
        open.push_back(l);
      }
      // Resumes just after the last match. For titles A, B, A and t equal to A, i runs 0, 2, then
      // 3, which stops the loop.
      i = find(titles.begin() + i + 1, titles.end(), t) - titles.begin();
    }
  }
  // start is included only if a link led back to it, since it was placed in open but not in seen.
  return seen.size();
}

static void split(list<Album>& albums, vector<string>& titles, vector<string>& links) {
  for (list<Album>::iterator it = albums.begin(); it != albums.end(); ++it) {
    titles.push_back(it->getTitolo());
    links.push_back(it->getCollegamentoA());
  }
}

int ArchivioMusicale::metodo3() {
  if (content.empty())
    return -1;
  vector<string> titles, links;
  split(content, titles, links);
  int best = -1;
  for (size_t i = 0; i < titles.size(); ++i) {
    if (find_if(titles.begin(), titles.begin() + i, [&](const string& s) { return s == titles[i]; }) != titles.begin() + i)
      continue;  // same title, same walk
    int r = reached(titles, links, titles[i]);
    if (r > best)
      best = r;
  }
  return best;
}

int ArchivioMusicale::metodo4() {
  if (content.empty())
    return -1;
  vector<string> titles, links;
  split(content, titles, links);
  // Index 0 is the first album, because split keeps the list order.
  return reached(titles, links, titles[0]);
}
