/*
 * Answers four queries over the album list, with -1 for an empty one. The best author's total
 * comes from counting each album's author across a vector copy, and the middle price from a
 * quickselect instead of a full sort. The two link queries use different walks: one marks albums
 * from a queue for every distinct starting title, the other recurses over the list from the first
 * title and collects the links themselves.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <string>
#include <vector>

/* Query 1 */
int ArchivioMusicale::metodo1() {
  std::vector<Album> tutti(content.begin(), content.end());
  if (tutti.empty()) return -1;
  std::size_t capo = 0;
  int maxConta = -1;
  std::size_t a = 0;
  while (a < tutti.size()) {
    int conta = 0;
    std::size_t b = 0;
    while (b < tutti.size()) {
      if (tutti[b].getAutore() == tutti[a].getAutore()) conta++;
      b++;
    }
    // Only a larger count replaces the leader, so a tie goes to the author who comes first in the
    // list.
    if (maxConta < conta) {
      maxConta = conta;
      capo = a;
    }
    a++;
  }
  int somma = 0;
  for (std::size_t b = 0; b < tutti.size(); b++)
    if (tutti[capo].getAutore() == tutti[b].getAutore()) somma += tutti[b].getPrezzo();
  return somma;
}

/* quickselect: the value that would be at position k if v were sorted */
static int select(std::vector<int> v, std::size_t k) {
  // The wanted value lies within positions lo to hi - 1, and each round narrows that range around
  // k. The caller must pass k below v.size(), so v may not be empty.
  std::size_t lo = 0, hi = v.size();
  while (hi - lo > 1) {
    // The pivot is taken from the range itself, so equal is never empty and both other groups are
    // smaller than the range; this is what makes the loop end.
    int pivot = v[lo + (hi - lo) / 2];
    std::vector<int> less, equal, greater;
    for (std::size_t i = lo; i < hi; i++) {
      if (v[i] < pivot) less.push_back(v[i]);
      else if (v[i] == pivot) equal.push_back(v[i]);
      else greater.push_back(v[i]);
    }
    // In sorted order, less would fill lo to l - 1, equal l to e - 1, and greater e to hi - 1. For
    // 40, 10, 30, 20 and k = 2 the pivot is 30, l is 2 and e is 3, so 30 is returned at once.
    std::size_t l = lo + less.size(), e = l + equal.size();
    if (k < l) {
      // Only the side that is kept gets written back; the rest of v is not read again.
      std::copy(less.begin(), less.end(), v.begin() + lo);
      hi = l;
    } else if (k < e) {
      return pivot;
    } else {
      std::copy(greater.begin(), greater.end(), v.begin() + e);
      lo = e;
    }
  }
  return v[lo];
}

int ArchivioMusicale::metodo2() {
  if (content.empty()) return -1;
  std::vector<int> p;
  for (const Album& x : content) p.push_back(x.getPrezzo());
  // The vector is passed by value, so the rearranging happens in a copy. An even count gives the
  // upper middle price.
  return select(p, p.size() / 2);
}

/* album marcati = quelli il cui titolo e' raggiunto; i titoli raggiunti sono
   i loro collegamenti, contati una volta */
static int contaRaggiunti(const std::vector<Album>& tutti, std::size_t da) {
  std::size_t n = tutti.size();
  std::vector<bool> segnato(n, false);
  std::vector<std::size_t> coda;
  for (std::size_t a = 0; a < n; a++) {
    if (tutti[a].getTitolo() != tutti[da].getTitolo()) continue;
    segnato[a] = true;
    coda.push_back(a);
  }
  std::size_t c = 0;
  // coda grows while it is being read, so its size is checked anew each round. An album is marked
  // as it is queued and cannot enter twice.
  while (c < coda.size()) {
    std::string dove = tutti[coda[c]].getCollegamentoA();
    for (std::size_t b = 0; b < n; b++) {
      if (segnato[b] || tutti[b].getTitolo() != dove) continue;
      segnato[b] = true;
      coda.push_back(b);
    }
    c++;
  }
  int diversi = 0;
  for (std::size_t a = 0; a < n; a++) {
    if (!segnato[a]) continue;
    // A link shared by several marked albums counts only at the first of them.
    bool gia = false;
    for (std::size_t b = 0; b < a; b++)
      if (segnato[b] && tutti[b].getCollegamentoA() == tutti[a].getCollegamentoA()) gia = true;
    if (!gia) diversi++;
  }
  return diversi;
}

/* Query 3 */
int ArchivioMusicale::metodo3() {
  std::vector<Album> tutti(content.begin(), content.end());
  if (tutti.empty()) return -1;
  int massimo = -1;
  for (std::size_t a = 0; a < tutti.size(); a++) {
    bool doppio = false;
    for (std::size_t b = 0; b < a && !doppio; b++) doppio = tutti[a].getTitolo() == tutti[b].getTitolo();
    if (doppio) continue;
    massimo = std::max(massimo, contaRaggiunti(tutti, a));
  }
  return massimo;
}

// Adds a link to met before following it, so a cycle finds it there and stops. The starting title
// is not added up front and counts only if some link leads back to it. The recursion can go as
// deep as there are distinct links.
static void follow(const std::list<Album>& albums, const std::string& title, std::vector<std::string>& met) {
  for (const Album& x : albums) {
    if (x.getTitolo() == title && std::find(met.begin(), met.end(), x.getCollegamentoA()) == met.end()) {
      met.push_back(x.getCollegamentoA());
      follow(albums, x.getCollegamentoA(), met);
    }
  }
}

int ArchivioMusicale::metodo4() {
  if (content.empty()) return -1;
  std::vector<std::string> met;
  follow(content, content.front().getTitolo(), met);
  return met.size();
}
