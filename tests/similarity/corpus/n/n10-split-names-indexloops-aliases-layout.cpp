/*
 * Works on vector copies of the albums through iterators, with two helpers carrying the repeated
 * work. authorSeenBefore lets metodo1 count each author once, and spread does the link walk for
 * both metodo3 and metodo4. Iterators into `recs` stay valid because the copy is not resized once
 * built. All four queries report -1 for an empty archive.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>

typedef std::vector<Album>::iterator Pos;

// true if an album before `here` has the same author
static bool authorSeenBefore(std::vector<Album>& recs, Pos here) {
  // `here` must point into recs, as the loop has no other end. For the first album it runs zero
  // times and the result is false.
  for (Pos p = recs.begin(); p != here; ++p)
    if (p->getAutore() == here->getAutore()) return true;
  return false;
}

int ArchivioMusicale::metodo1() {
  std::vector<Album> recs(content.begin(), content.end());
  if (recs.empty()) return -1;
  int top = -1, cnt;
  Pos topPos = recs.begin();
  for (Pos i = recs.begin(); i != recs.end(); ++i) {
    if (authorSeenBefore(recs, i)) continue;
    cnt = 0;
    for (Pos j = i; j != recs.end(); ++j)
      if (j->getAutore() == i->getAutore()) cnt++;
    // A later author with the same count does not replace topPos, so ties go to the one listed
    // first.
    if (cnt > top) {
      top = cnt;
      topPos = i;
    }
  }
  cnt = 0;
  // topPos is the author's first album, so nothing before it needs adding.
  for (Pos i = topPos; i != recs.end(); ++i)
    if (i->getAutore() == topPos->getAutore()) cnt += i->getPrezzo();
  return cnt;
}

int ArchivioMusicale::metodo2() {
  std::vector<Album> recs(content.begin(), content.end());
  int size = recs.size();
  if (size == 0) return -1;
  std::vector<int> cost;
  for (Pos i = recs.begin(); i != recs.end(); ++i) cost.push_back(i->getPrezzo());
  // selection sort, only as far as the middle
  for (std::vector<int>::iterator a = cost.begin(); a <= cost.begin() + size / 2; ++a) {
    // The outer bound is inclusive because the middle element itself must be placed; size / 2 is
    // below size, so `a` is dereferenceable even for one album.
    std::vector<int>::iterator m = a;
    for (std::vector<int>::iterator b = a + 1; b != cost.end(); ++b)
      if (*b < *m) m = b;
    int t = *a;
    *a = *m;
    *m = t;
  }
  // Prices 9, 3, 7 give index 1 of 3, 7, 9, so 7.
  return cost[size / 2];
}

// breadth-first from `start`, counting the distinct links met
static int spread(std::vector<Album>& recs, const std::string& start) {
  std::vector<std::string> met, line;
  line.push_back(start);
  for (std::size_t front = 0; front < line.size(); front++) {
    // A copy, since push_back on `line` below may move its elements.
    std::string cur = line[front];
    for (Pos r = recs.begin(); r != recs.end(); ++r) {
      if (r->getTitolo() != cur) continue;
      bool dup = false;
      for (std::vector<std::string>::iterator m = met.begin(); m != met.end(); ++m)
        if (*m == r->getCollegamentoA()) {
          dup = true;
          break;
        }
      // A link enters both lists once. This bounds the queue and makes met.size() the number of
      // distinct links.
      if (!dup) {
        met.push_back(r->getCollegamentoA());
        line.push_back(r->getCollegamentoA());
      }
    }
  }
  return met.size();
}

int ArchivioMusicale::metodo3() {
  std::vector<Album> recs(content.begin(), content.end());
  if (recs.empty()) return -1;
  int top = -1;
  for (Pos i = recs.begin(); i != recs.end(); ++i) {
    // At least 1, because the album at i matches its own title and contributes its link.
    int r = spread(recs, i->getTitolo());
    if (r > top) top = r;
  }
  return top;
}

int ArchivioMusicale::metodo4() {
  std::vector<Album> recs(content.begin(), content.end());
  if (recs.empty()) return -1;
  return spread(recs, recs[0].getTitolo());
}
