/*
 * Answers four queries over the album list, each giving -1 when it is empty: the price total of
 * the author with the most albums, the middle price, the most titles reachable by links from one
 * album's title, and that count for the first album. The two reach queries use raggiunti, which
 * counts what the recursive esplora collects.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
  if (content.begin() == content.end()) return -1;
  std::vector<std::string> giaVisti;
  std::string migliore;
  long quantiMigliore = 0;
  for (std::list<Album>::const_iterator p = content.begin(); p != content.end(); ++p) {
    std::string autore = p->getAutore();
    if (std::find(giaVisti.begin(), giaVisti.end(), autore) != giaVisti.end()) continue;
    giaVisti.push_back(autore);
    // Counting can start at p, since p is this author's first album.
    long quanti = std::count_if(p, content.cend(),
                                [&autore](const Album& q) { return q.getAutore() == autore; });
    if (quanti > quantiMigliore) {
      quantiMigliore = quanti;
      migliore = autore;
    }
  }
  int totale = 0;
  std::list<Album>::const_iterator q = content.begin();
  while (q != content.end()) {
    if (q->getAutore() == migliore) totale += q->getPrezzo();
    q = std::next(q);
  }
  return totale;
}

int ArchivioMusicale::metodo2() {
  if (content.begin() == content.end()) return -1;
  std::list<int> costi;
  for (std::list<Album>::const_iterator p = content.begin(); p != content.end(); ++p)
    costi.push_back(p->getPrezzo());
  costi.sort();
  std::list<int>::const_iterator centro = costi.begin();
  // Half the size, rounded down: sorted prices 10, 20, 30, 40 give index 2, so 30.
  std::advance(centro, std::distance(costi.begin(), costi.end()) / 2);
  return *centro;
}

// visita ricorsiva: per ogni album con titolo `qui` si segue il collegamento
static void esplora(const std::list<Album>& tutti, const std::string& qui,
                    std::vector<std::string>& trovati) {
  std::list<Album>::const_iterator p = tutti.begin();
  while ((p = std::find_if(p, tutti.end(),
                           [&qui](const Album& x) { return x.getTitolo() == qui; })) !=
         tutti.end()) {
    std::string dest = p->getCollegamentoA();
    if (std::find(trovati.begin(), trovati.end(), dest) == trovati.end()) {
      // Recording dest before recursing ends cycles: with A to B and B to A, a search from A
      // records B, then A, and stops at 2.
      trovati.push_back(dest);
      esplora(tutti, dest, trovati);
    }
    // Without this step find_if would return the same album forever; with it, further albums
    // sharing the title are followed too.
    p = std::next(p);
  }
}

static int raggiunti(const std::list<Album>& tutti, const std::string& inizio) {
  std::vector<std::string> trovati;
  esplora(tutti, inizio, trovati);
  return static_cast<int>(std::distance(trovati.begin(), trovati.end()));
}

int ArchivioMusicale::metodo3() {
  if (content.begin() == content.end()) return -1;
  int massimo = -1;
  for (std::list<Album>::const_iterator p = content.begin(); p != content.end(); ++p)
    massimo = std::max(massimo, raggiunti(content, p->getTitolo()));
  return massimo;
}

int ArchivioMusicale::metodo4() {
  if (content.begin() == content.end()) return -1;
  return raggiunti(content, content.begin()->getTitolo());
}
