#include "ArchivioMusicale.h"
#include <functional>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

// mixed italian/english, as I speak in the lab

int ArchivioMusicale::metodo1() {
  if (content.empty()) {
    return -1;
  }
  // filled with every author first, so count() is the author's whole total
  std::multiset<std::string> autori;
  for (const Album &al : content) {
    autori.insert(al.getAutore());
  }
  std::string top_autore;
  size_t top_n = 0;
  for (const Album &al : content) {
    size_t quanti = autori.count(al.getAutore());
    if (quanti > top_n) {
      top_n = quanti;
      top_autore = al.getAutore();
    }
  }
  int somma = 0;
  for (const Album &al : content) {
    if (al.getAutore() == top_autore) {
      somma += al.getPrezzo();
    }
  }
  return somma;
}

int ArchivioMusicale::metodo2() {
  if (content.empty()) {
    return -1;
  }
  // min-heap: pop the n/2 smallest, the top is then the one at position n/2
  std::priority_queue<int, std::vector<int>, std::greater<int>> heap;
  for (const Album &al : content) {
    heap.push(al.getPrezzo());
  }
  size_t da_togliere = content.size() / 2;
  while (da_togliere > 0) {
    heap.pop();
    da_togliere--;
  }
  return heap.top();
}

typedef std::multimap<std::string, std::string> Grafo;

static Grafo creaGrafo(const std::list<Album> &albums) {
  Grafo g;
  for (const Album &al : albums) {
    g.insert(std::make_pair(al.getTitolo(), al.getCollegamentoA()));
  }
  return g;
}

// level by level: frontiera = titles found at distance d, nuovi = at d+1
static int livelli(const Grafo &g, const std::string &start) {
  std::set<std::string> raggiunti;
  std::set<std::string> frontiera;
  frontiera.insert(start);
  while (!frontiera.empty()) {
    std::set<std::string> nuovi;
    for (const std::string &t : frontiera) {
      auto range = g.equal_range(t);
      for (auto e = range.first; e != range.second; ++e) {
        if (raggiunti.insert(e->second).second) {
          nuovi.insert(e->second);
        }
      }
    }
    frontiera.swap(nuovi);
  }
  return (int)raggiunti.size();
}

int ArchivioMusicale::metodo3() {
  if (content.empty()) {
    return -1;
  }
  Grafo g = creaGrafo(content);
  int best = 0;
  // keys of a multimap repeat: upper_bound jumps to the next distinct title
  for (auto k = g.begin(); k != g.end(); k = g.upper_bound(k->first)) {
    int r = livelli(g, k->first);
    if (r > best) {
      best = r;
    }
  }
  return best;
}

int ArchivioMusicale::metodo4() {
  if (content.empty()) {
    return -1;
  }
  return livelli(creaGrafo(content), content.front().getTitolo());
}
