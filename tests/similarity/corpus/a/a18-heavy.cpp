/*
 * Answers the four archive queries with plain vectors and nested loops, returning -1 when content
 * is empty. The author query compares flattened author and price pairs, and the price query sorts
 * a copy. The link queries build an Indice, which maps names to positions in a sorted vector, and
 * run a breadth-first search over those positions.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <string>
#include <utility>
#include <vector>
using namespace std;

typedef pair<string, int> Vendita;
typedef pair<string, string> Arco;

int ArchivioMusicale::metodo1() {
  if (content.empty()) return -1;
  vector<Vendita> v;
  for (list<Album>::iterator a = content.begin(); a != content.end(); a++)
    v.push_back(Vendita(a->getAutore(), a->getPrezzo()));

  // Holds album count, then price total. Only a strictly larger count replaces it, so the earliest
  // author wins a tie.
  pair<int, int> migliore(0, 0);
  for (size_t i = 0; i < v.size(); i++) {
    const string &nome = v[i].first;
    bool prima = false;
    for (size_t j = 0; j < i; j++)
      if (v[j].first == nome) { prima = true; break; }
    if (prima) continue;
    pair<int, int> questo(0, 0);
    // Starting at i loses nothing, since the check above proved that this author has no earlier
    // entry.
    for (size_t j = i; j < v.size(); j++)
      if (v[j].first == nome) { questo.first++; questo.second += v[j].second; }
    if (questo.first > migliore.first) migliore = questo;
  }
  return migliore.second;
}

int ArchivioMusicale::metodo2() {
  if (content.empty()) return -1;
  vector<int> p;
  for (list<Album>::iterator a = content.begin(); a != content.end(); a++) p.push_back(a->getPrezzo());
  sort(p.begin(), p.end());
  return p[p.size() / 2];
}

struct Indice {
  vector<string> nomi;
  vector<vector<int> > succ;

  explicit Indice(const list<Album> &albums) {
    vector<Arco> archi;
    for (list<Album>::const_iterator a = albums.begin(); a != albums.end(); a++)
      archi.push_back(Arco(a->getTitolo(), a->getCollegamentoA()));
    for (size_t i = 0; i < archi.size(); i++) {
      nomi.push_back(archi[i].first);
      nomi.push_back(archi[i].second);
    }
    // pos() searches by bisection, so nomi must be sorted and free of duplicates before the first
    // lookup, and must not change afterwards.
    sort(nomi.begin(), nomi.end());
    nomi.erase(unique(nomi.begin(), nomi.end()), nomi.end());
    succ.resize(nomi.size());
    for (size_t i = 0; i < archi.size(); i++) succ[pos(archi[i].first)].push_back(pos(archi[i].second));
  }

  // Gives a valid position only for a name present in nomi; for another it returns the insertion
  // point.
  int pos(const string &s) const { return int(lower_bound(nomi.begin(), nomi.end(), s) - nomi.begin()); }

  int raggiunti(int da) const {
    vector<char> visto(nomi.size(), 0);
    vector<int> coda(1, da);
    int quanti = 0;
    for (size_t testa = 0; testa < coda.size(); ++testa) {
      const vector<int> &out = succ[coda[testa]];
      for (size_t k = 0; k < out.size(); k++) {
        int dest = out[k];
        // da is not marked at the start, so it counts only when a link leads back to it: A->A
        // gives 1, A->B gives just B.
        if (!visto[dest]) { visto[dest] = 1; ++quanti; coda.push_back(dest); }
      }
    }
    return quanti;
  }
};

int ArchivioMusicale::metodo3() {
  if (content.empty()) return -1;
  Indice g(content);
  int m = -1;
  // Names without successors occur only as links and would reach 0, so they are skipped.
  for (size_t v = 0; v < g.nomi.size(); ++v)
    if (!g.succ[v].empty()) m = max(m, g.raggiunti(int(v)));
  return m;
}

int ArchivioMusicale::metodo4() {
  if (content.empty()) return -1;
  Indice g(content);
  return g.raggiunti(g.pos(content.front().getTitolo()));
}
