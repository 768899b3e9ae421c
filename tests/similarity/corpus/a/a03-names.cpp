/*
 * Computes four results from `content`, with -1 for an empty list: one groups prices by author,
 * one selects a middle price, and two count the titles that links lead to. The link queries build
 * the same multimap afresh on each call and differ only in their starting titles: each distinct
 * title, or just the first album's.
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

  map<string, int> conta;
  map<string, int> spesa;
  // The maps iterate alphabetically, so this vector is what preserves list order for the tie-break
  // below.
  vector<string> arrivi;  // authors in order of their first album
  for (const Album& x : content) {
    string nome = x.getAutore();
    if (conta.count(nome) == 0) arrivi.push_back(nome);
    conta[nome]++;
    spesa[nome] += x.getPrezzo();
  }

  string primo = arrivi[0];
  for (const string& nome : arrivi)
    if (conta[nome] > conta[primo]) primo = nome;
  return spesa[primo];
}

int ArchivioMusicale::metodo2() {
  if (content.empty()) return -1;

  vector<int> valori;
  for (const Album& x : content) valori.push_back(x.getPrezzo());
  // For an even count this is the upper of the two middle prices: 2, 4, 6, 8 gives index 2, so 6.
  vector<int>::iterator centro = valori.begin() + valori.size() / 2;
  nth_element(valori.begin(), centro, valori.end());
  return *centro;
}

// title -> link, one entry per album
static multimap<string, string> archi(const list<Album>& lista) {
  multimap<string, string> m;
  for (const Album& x : lista) m.insert(make_pair(x.getTitolo(), x.getCollegamentoA()));
  return m;
}

static int contaDa(const multimap<string, string>& m, const string& origine) {
  set<string> presi;
  vector<string> daVedere;
  daVedere.push_back(origine);
  while (!daVedere.empty()) {
    string cur = daVedere.back();
    daVedere.pop_back();
    auto r = m.equal_range(cur);
    for (auto p = r.first; p != r.second; ++p) {
      // insert reports true only for a new title, so each one is pushed once and cyclic links
      // still end. A link that matches no album title is counted but yields an empty range.
      if (presi.insert(p->second).second) daVedere.push_back(p->second);
    }
  }
  return presi.size();
}

int ArchivioMusicale::metodo3() {
  if (content.empty()) return -1;

  multimap<string, string> m = archi(content);
  int top = -1;
  // keys are the titles of the albums, each one once
  for (auto k = m.begin(); k != m.end(); k = m.upper_bound(k->first))
    top = max(top, contaDa(m, k->first));
  return top;
}

int ArchivioMusicale::metodo4() {
  if (content.empty()) return -1;
  return contaDa(archi(content), content.front().getTitolo());
}
