/*
 * Works out the author, price and link figures mostly by recursion along a list iterator, with the
 * end of the list as the base case. metodo1 first finds the leading author and then sums that
 * author's prices. metodo2 copies the prices out, merge sorts them and takes the middle one.
 * Reachable titles are counted by a loop with its own stack, which bestFrom repeats for the albums
 * from a given position on. Empty lists give -1.
 */
#include "ArchivioMusicale.h"
#include <set>
#include <stack>
#include <string>
#include <vector>

typedef std::list<Album>::const_iterator Cur;

// albums of author a from c to the end
static int contaAutore(Cur c, Cur end, const std::string &a) {
  if (c == end) return 0;
  return (c->getAutore() == a ? 1 : 0) + contaAutore(std::next(c), end, a);
}

// prices of author a from c to the end
static int sommaAutore(Cur c, Cur end, const std::string &a) {
  if (c == end) return 0;
  return (c->getAutore() == a ? c->getPrezzo() : 0) + sommaAutore(std::next(c), end, a);
}

// carry the best author so far: a later one replaces it only with strictly more albums
static std::string leader(Cur c, Cur end, Cur first, const std::string &best, int bestCount) {
  if (c == end) return best;
  // Counts from first, not from c, so an author's total is the same at whichever album it is
  // taken. For authors A, B, B the counts are 1, 2, 2: B replaces A, and the last step changes
  // nothing.
  int k = contaAutore(first, end, c->getAutore());
  if (k > bestCount) return leader(std::next(c), end, first, c->getAutore(), k);
  return leader(std::next(c), end, first, best, bestCount);
}

int ArchivioMusicale::metodo1() {
  if (content.empty()) return -1;
  // Starting from count 0 makes the first album's author take the lead at once, since that author
  // has at least one album.
  std::string who = leader(content.begin(), content.end(), content.begin(), "", 0);
  return sommaAutore(content.begin(), content.end(), who);
}

// classic top-down merge sort
static std::vector<int> mergeSort(const std::vector<int> &in) {
  // With two or more elements half is at least 1, so both parts are shorter than the input and the
  // recursion ends.
  if (in.size() <= 1) return in;
  std::size_t half = in.size() / 2;
  std::vector<int> left = mergeSort(std::vector<int>(in.begin(), in.begin() + half));
  std::vector<int> right = mergeSort(std::vector<int>(in.begin() + half, in.end()));
  std::vector<int> merged;
  std::size_t l = 0, r = 0;
  while (l < left.size() || r < right.size()) {
    // Testing for an exhausted right side first keeps right[r] in range. If the left side is
    // exhausted instead, the else branch takes the rest.
    if (r == right.size() || (l < left.size() && left[l] <= right[r]))
      merged.push_back(left[l++]);
    else
      merged.push_back(right[r++]);
  }
  return merged;
}

static void prezzi(Cur c, Cur end, std::vector<int> &out) {
  if (c == end) return;
  out.push_back(c->getPrezzo());
  prezzi(std::next(c), end, out);
}

int ArchivioMusicale::metodo2() {
  if (content.empty()) return -1;
  std::vector<int> raw;
  prezzi(content.begin(), content.end(), raw);
  std::vector<int> ordered = mergeSort(raw);
  // Index size / 2 is the upper middle: 2 for four prices.
  return ordered[ordered.size() / 2];
}

// depth first, with a stack of titles in place of the recursive calls
static int contaRaggiunti(const std::list<Album> &albums, const std::string &from) {
  // Holds titles reached through a link; from is absent unless something links back to it.
  std::set<std::string> seen;
  std::stack<std::string> todo;
  todo.push(from);
  while (!todo.empty()) {
    std::string t = todo.top();
    todo.pop();
    for (Cur c = albums.begin(); c != albums.end(); ++c) {
      // Several albums may share a title, so the scan goes on after a match and follows the links
      // of them all.
      if (c->getTitolo() != t) continue;
      std::string to = c->getCollegamentoA();
      if (seen.count(to) == 0) {
        seen.insert(to);
        todo.push(to);
      }
    }
  }
  return seen.size();
}

static int bestFrom(const std::list<Album> &albums, Cur c) {
  // The -1 loses to any real count, as an album's title reaches at least its own link target.
  if (c == albums.end()) return -1;
  int here = contaRaggiunti(albums, c->getTitolo());
  int rest = bestFrom(albums, std::next(c));
  return here > rest ? here : rest;
}

int ArchivioMusicale::metodo3() {
  if (content.empty()) return -1;
  return bestFrom(content, content.begin());
}

int ArchivioMusicale::metodo4() {
  if (content.empty()) return -1;
  return contaRaggiunti(content, content.front().getTitolo());
}
