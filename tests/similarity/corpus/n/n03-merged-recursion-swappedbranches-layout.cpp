/*
 * Copies the album list into parallel vectors, where index k refers to the same album in all of
 * them, and answers the four queries by linear scans over those vectors. The helpers hand results
 * back through reference parameters. For reachability, raggiunti seeds a set of titles with the
 * direct links of the start and allarga grows it until a full pass adds nothing. An empty archive
 * gives -1 before any vector is filled.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>
using namespace std;

/* Procedura: copia i campi degli album in vettori paralleli. */
static void leggiArchivio(list<Album> &elenco, vector<string> &tit, vector<string> &aut, vector<int> &prz, vector<string> &col) {
  list<Album>::iterator p;
  p = elenco.begin();
  while (p != elenco.end()) {
    tit.push_back((*p).getTitolo()); aut.push_back((*p).getAutore());
    prz.push_back((*p).getPrezzo()); col.push_back((*p).getCollegamentoA());
    p++;
  }
}

/* Procedura: trovato diventa vero se la parola e' nel vettore. */
static void cerca(const vector<string> &v, const string &parola, bool &trovato) {
  unsigned int k;
  k = 0;
  // Reset here because callers reuse one variable across calls, and the loop would not run if it
  // were still true.
  trovato = false;
  while ((k < v.size()) && (!trovato)) {
    if (v[k] != parola) k = k + 1;
    else trovato = true;
  }
}

/* Procedura: ordinamento per inserimento dei prezzi. */
static void ordina(vector<int> &v) {
  unsigned int i, j;
  int x;
  for (i = 1; i < v.size(); i++) {
    x = v[i]; j = i;
    while ((j > 0) && (v[j - 1] > x)) { v[j] = v[j - 1]; j = j - 1; }
    v[j] = x;
  }
}

/* Procedura: un giro sugli album; se l'insieme e' cresciuto ne serve un altro. */
static void allarga(const vector<string> &tit, const vector<string> &col, vector<string> &insieme) {
  // With links C->D, B->C, A->B in that order and insieme holding B, the first pass adds C, the
  // second D, and the third adds nothing and stops. Growth is bounded, since only values from col
  // not yet present are added.
  unsigned int k;
  bool trovato, cambiato;
  cambiato = false;
  for (k = 0; k < tit.size(); k++) {
    cerca(insieme, tit[k], trovato);
    if (!trovato) continue;
    cerca(insieme, col[k], trovato);
    if (trovato) continue;
    insieme.push_back(col[k]);
    cambiato = true;
  }
  if (cambiato) allarga(tit, col, insieme);
}

static void raggiunti(const vector<string> &tit, const vector<string> &col, const string &partenza, int &quanti) {
  // partenza itself is not put in the set; it is counted only if some reached title links to it.
  vector<string> insieme;
  unsigned int k;
  bool trovato;
  for (k = 0; k < tit.size(); k++)
    if (tit[k] == partenza) {
      cerca(insieme, col[k], trovato);
      if (!trovato) insieme.push_back(col[k]);
    }
  allarga(tit, col, insieme);
  quanti = insieme.size();
}

int ArchivioMusicale::metodo1() {
  vector<string> tit, aut, col;
  vector<int> prz;
  unsigned int i, k;
  int volte, totale, migliori, risultato;

  if (!content.empty()) {
    leggiArchivio(content, tit, aut, prz, col);
    migliori = 0; risultato = 0; i = 0;
    // The body runs before the test, so aut must hold at least one entry, which the check on
    // content ensures.
    do {
      volte = 0; totale = 0;
      for (k = 0; k < aut.size(); k++)
        if (aut[k] == aut[i]) { volte = volte + 1; totale = totale + prz[k]; }
      // An equal count leaves the result alone, so the author seen earliest wins a tie.
      if (volte <= migliori) {
      } else {
        migliori = volte; risultato = totale;
      }
      i = i + 1;
    } while (i < aut.size());
    return risultato;
  }
  return -1;
}

int ArchivioMusicale::metodo2() {
  vector<string> tit, aut, col;
  vector<int> prz;
  if (content.empty()) return -1;
  leggiArchivio(content, tit, aut, prz, col);
  ordina(prz);
  return prz[prz.size() / 2];
}

int ArchivioMusicale::metodo3() {
  vector<string> tit, aut, col;
  vector<int> prz;
  unsigned int i;
  int quanti, massimo;
  if (content.empty()) return -1;
  leggiArchivio(content, tit, aut, prz, col);
  massimo = -1; i = 0;
  do {
    raggiunti(tit, col, tit[i], quanti);
    if (!(quanti > massimo)) { } else massimo = quanti;
    i = i + 1;
  } while (i < tit.size());
  return massimo;
}

int ArchivioMusicale::metodo4() {
  vector<string> tit, aut, col;
  vector<int> prz;
  int quanti;
  if (content.empty()) return -1;
  leggiArchivio(content, tit, aut, prz, col);
  // Index 0 is the first album of the list, because leggiArchivio keeps list order.
  raggiunti(tit, col, tit[0], quanti);
  return quanti;
}
