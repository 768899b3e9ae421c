/*
 * Solves the author ranking and the middle price with priority queues, and the two link queries
 * with a recursive walk over title pairs copied from content. An empty list gives -1 everywhere.
 * The pairs keep list order, which metodo4 relies on to find its starting title.
 */
#include "ArchivioMusicale.h"
#include <functional>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>
using namespace std;

/* classifica degli autori con una coda con priorita':
   prima chi ha piu' album, poi chi e' comparso prima (indice col meno) */
int ArchivioMusicale::metodo1() {
  if (!content.empty()) {
    map<string, int> quanti, primaVolta, soldi;
    int i = 0;
    for (const Album &x : content) {
      string aut = x.getAutore();
      if (quanti.find(aut) != quanti.end()) {
      } else {
        primaVolta[aut] = i;
      }
      quanti[aut]++;
      soldi[aut] += x.getPrezzo();
      i++;
    }
    priority_queue<tuple<int, int, string>> classifica;
    // Tuples compare left to right with the largest on top: two authors with 2 albums each, first
    // seen at 0 and 3, give (2, 0) and (2, -3), so the earlier one wins.
    for (const auto &q : quanti) classifica.push(make_tuple(q.second, -primaVolta[q.first], q.first));
    return soldi[get<2>(classifica.top())];
  }
  return -1;
}

/* heap al contrario (il minimo in cima): tolgo n/2 elementi */
int ArchivioMusicale::metodo2() {
  if (!content.empty()) {
    priority_queue<int, vector<int>, greater<int>> h;
    for (const Album &x : content) h.push(x.getPrezzo());
    size_t da_togliere = content.size() / 2;
    // n/2 is below n for a non-empty list, so at least one price remains for top().
    for (size_t i = 0; i < da_togliere; i++) h.pop();
    return h.top();
  }
  return -1;
}

typedef vector<pair<string, string>> Archi;

static Archi archiDi(const list<Album> &l) {
  Archi v;
  for (const Album &x : l) v.push_back(make_pair(x.getTitolo(), x.getCollegamentoA()));
  return v;
}

/* visita ricorsiva: ogni titolo nuovo viene esplorato una volta sola */
static void esplora(const Archi &archi, const string &nodo, set<string> &visti) {
  for (const auto &a : archi) {
    if (a.first != nodo || visti.count(a.second) != 0) continue;
    // Marked before the recursive call, otherwise a cycle of links would recurse without end.
    visti.insert(a.second);
    esplora(archi, a.second, visti);
  }
}

static int quanti(const Archi &archi, const string &radice) {
  set<string> visti;
  esplora(archi, radice, visti);
  return visti.size();
}

int ArchivioMusicale::metodo3() {
  if (!content.empty()) {
    Archi archi = archiDi(content);
    set<string> fatti;
    int max = -1;
    for (const auto &a : archi) {
      // The walk depends on the title alone, so a repeated title would only repeat the same count.
      if (!fatti.count(a.first)) {
        fatti.insert(a.first);
        int n = quanti(archi, a.first);
        if (n > max) max = n;
      }
    }
    return max;
  }
  return -1;
}

int ArchivioMusicale::metodo4() {
  if (content.empty()) {
    return -1;
  } else {
    Archi archi = archiDi(content);
    return quanti(archi, archi.front().first);
  }
}
