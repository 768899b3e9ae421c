/*
 * Answers four queries on the album list with list operations, adding assertions about
 * intermediate results. metodo1 groups author names and sums the prices of the largest group, and
 * metodo2 removes the cheaper half of the sorted prices. metodo3 and metodo4 count titles
 * reachable by links through raggiungibiliDa, over the distinct titles or from the first one. An
 * empty list returns -1 before the assertions are reached.
 */
#include "ArchivioMusicale.h"
#include <cassert>
#include <list>
#include <string>

// raggruppo gli autori spostando i nodi della lista con splice
int ArchivioMusicale::metodo1() {
  if (content.empty()) return -1;
  std::list<std::string> daFare;
  for (const auto& al : content) daFare.push_back(al.getAutore());
  std::string capo;
  std::size_t quantiCapo = 0;
  std::size_t gruppi = 0;
  while (!daFare.empty()) {
    auto primo = daFare.front();
    std::list<std::string> gruppo;
    for (auto p = daFare.begin(); p != daFare.end();) {
      // p advances before qui is spliced away, so it stays in daFare.
      auto qui = p++;
      if (*qui == primo) gruppo.splice(gruppo.end(), daFare, qui);
    }
    ++gruppi;
    // Groups form in order of first appearance, so the strict comparison gives a tie to the
    // earliest author.
    if (gruppo.size() > quantiCapo) {
      quantiCapo = gruppo.size();
      capo = primo;
    }
  }
  // Holds because content is not empty: at least one group forms, and it contains at least its own
  // first name.
  assert(gruppi >= 1 && quantiCapo >= 1);
  auto somma = 0;
  for (const auto& al : content)
    if (al.getAutore() == capo) somma += al.getPrezzo();
  return somma;
}

// tolgo n/2 prezzi dalla testa della lista ordinata
int ArchivioMusicale::metodo2() {
  if (content.empty()) return -1;
  std::list<int> costi;
  for (const auto& al : content) costi.push_back(al.getPrezzo());
  costi.sort();
  // With five prices two are removed and the third is returned; with one price nothing is removed.
  auto daTogliere = costi.size() / 2;
  while (daTogliere-- > 0) costi.pop_front();
  if (costi.empty()) return -1;
  return costi.front();
}

static int raggiungibiliDa(const std::list<Album>& album, const std::string& inizio) {
  // visti holds what has been counted, coda what is still to be expanded. inizio enters only coda,
  // so it counts only if linked to.
  std::list<std::string> visti;
  std::list<std::string> coda;
  coda.push_back(inizio);
  while (!coda.empty()) {
    auto t = coda.front();
    coda.pop_front();
    std::list<std::string> nuovi;
    for (const auto& al : album)
      if (al.getTitolo() == t) nuovi.push_back(al.getCollegamentoA());
    nuovi.remove_if([&visti](const std::string& s) {
      for (const auto& v : visti)
        if (v == s) return true;
      return false;
    });
    // Equal targets must be adjacent for unique to merge them, or one title would be counted
    // twice.
    nuovi.sort();
    nuovi.unique();
    // nuovi is copied here first because the splice below leaves it empty.
    visti.insert(visti.end(), nuovi.begin(), nuovi.end());
    coda.splice(coda.end(), nuovi);
  }
  return static_cast<int>(visti.size());
}

int ArchivioMusicale::metodo3() {
  if (content.empty()) return -1;
  std::list<std::string> titoli;
  for (const auto& al : content) titoli.push_back(al.getTitolo());
  titoli.sort();
  titoli.unique();
  auto massimo = 0;
  for (const auto& t : titoli) {
    auto r = raggiungibiliDa(content, t);
    if (r > massimo) massimo = r;
  }
  // Each starting title comes from an album, and that album's link target is counted, so the
  // maximum is at least 1.
  assert(massimo >= 1);
  return massimo;
}

int ArchivioMusicale::metodo4() {
  if (content.empty()) return -1;
  return raggiungibiliDa(content, content.front().getTitolo());
}
