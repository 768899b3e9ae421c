#include "ArchivioMusicale.h"
#include <algorithm>
#include <iterator>
#include <list>
#include <map>
#include <set>
#include <string>

using namespace std;

int ArchivioMusicale::metodo1() {
  if (content.empty()) return -1;

  // nomi degli autori, poi tolgo le ripetizioni dopo la prima
  list<string> nomi;
  for (auto a = content.begin(); a != content.end(); ++a) nomi.push_back(a->getAutore());
  for (auto n = nomi.begin(); n != nomi.end(); ++n) {
    auto d = find(next(n), nomi.end(), *n);
    while (d != nomi.end()) {
      d = nomi.erase(d);
      d = find(d, nomi.end(), *n);
    }
  }

  auto primo = nomi.begin();
  long quantiPrimo = 0;
  for (auto n = nomi.begin(); n != nomi.end(); ++n) {
    long quanti = 0;
    for (auto a = content.begin(); a != content.end(); ++a)
      if (a->getAutore() == *n) quanti++;
    if (quanti > quantiPrimo) {
      quantiPrimo = quanti;
      primo = n;
    }
  }

  int totale = 0;
  for (auto a = content.begin(); a != content.end(); ++a)
    if (a->getAutore() == *primo) totale += a->getPrezzo();
  return totale;
}

int ArchivioMusicale::metodo2() {
  if (content.empty()) return -1;
  list<int> valori;
  for (auto a = content.begin(); a != content.end(); ++a) valori.push_back(a->getPrezzo());
  valori.sort();
  auto centro = valori.begin();
  advance(centro, valori.size() / 2);
  return *centro;
}

// Reach of every title at once: R(t) is the union, over the links t -> u, of
// {u} and R(u). Start from nothing and apply that rule to every link until
// no set grows any more.
static map<string, set<string>> allReaches(const list<Album>& albums) {
  map<string, set<string>> reach;
  for (const Album& a : albums) reach[a.getTitolo()];
  bool changed = true;
  while (changed) {
    changed = false;
    for (const Album& a : albums) {
      set<string>& mine = reach[a.getTitolo()];
      size_t before = mine.size();
      mine.insert(a.getCollegamentoA());
      auto theirs = reach.find(a.getCollegamentoA());
      if (theirs != reach.end()) mine.insert(theirs->second.begin(), theirs->second.end());
      if (mine.size() != before) changed = true;
    }
  }
  return reach;
}

int ArchivioMusicale::metodo3() {
  if (content.empty()) return -1;
  map<string, set<string>> reach = allReaches(content);
  size_t most = 0;
  for (const auto& entry : reach) most = max(most, entry.second.size());
  return (int)most;
}

int ArchivioMusicale::metodo4() {
  if (content.empty()) return -1;
  return (int)allReaches(content)[content.front().getTitolo()].size();
}
