/*
 * Answers four queries over the album list `content`, each giving -1 when it is empty: the price
 * total of the author with the most albums, the price at sorted position n/2, the largest number
 * of titles reachable from one title, and that number for the first album's title. The last two
 * turn the list into a title-to-link multimap and pass it to a shared stack walk.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>
using namespace std;

int ArchivioMusicale::metodo1() {
  if (content.empty()) return -1;

  map<string, int> numAlbum;
  map<string, int> totale;
  vector<string> ordine;  // authors in order of their first album
  for (const Album& a : content) {
    string autore = a.getAutore();
    if (numAlbum.count(autore) == 0) ordine.push_back(autore);
    numAlbum[autore]++;
    totale[autore] += a.getPrezzo();
  }

  string vincitore = ordine[0];
  // Strict > keeps the author met first when counts tie, which is why `ordine` is walked and not
  // the alphabetical map.
  for (const string& autore : ordine)
    if (numAlbum[autore] > numAlbum[vincitore]) vincitore = autore;
  return totale[vincitore];
}

int ArchivioMusicale::metodo2() {
  if (content.empty()) return -1;

  vector<int> prezzi;
  for (const Album& a : content) prezzi.push_back(a.getPrezzo());
  vector<int>::iterator mezzo = prezzi.begin() + prezzi.size() / 2;
  // Places only the middle element: prices 9, 3, 7, 5 put 7 at index 2.
  nth_element(prezzi.begin(), mezzo, prezzi.end());
  return *mezzo;
}

// title -> link, one entry per album
static multimap<string, string> grafo(const list<Album>& albums) {
  multimap<string, string> g;
  for (const Album& a : albums) g.insert(make_pair(a.getTitolo(), a.getCollegamentoA()));
  return g;
}

// The start is not marked, so it counts only if a link leads back to it: A->B, B->A gives 2.
static int raggiungibili(const multimap<string, string>& g, const string& partenza) {
  set<string> visti;
  vector<string> pila;
  pila.push_back(partenza);
  while (!pila.empty()) {
    string t = pila.back();
    pila.pop_back();
    auto range = g.equal_range(t);
    for (auto e = range.first; e != range.second; ++e) {
      if (visti.insert(e->second).second) pila.push_back(e->second);
    }
  }
  return visti.size();
}

int ArchivioMusicale::metodo3() {
  if (content.empty()) return -1;

  multimap<string, string> g = grafo(content);
  int massimo = -1;
  // keys are the titles of the albums, each one once
  for (auto it = g.begin(); it != g.end(); it = g.upper_bound(it->first))
    massimo = max(massimo, raggiungibili(g, it->first));
  return massimo;
}

int ArchivioMusicale::metodo4() {
  if (content.empty()) return -1;
  return raggiungibili(grafo(content), content.front().getTitolo());
}
