/*
 * Computes four figures from the album list using only list containers: the price total of the
 * author with most albums, the middle price, and two counts of titles reached by following links.
 * Each query returns -1 on an empty list, before anything reads a front element. The link counts
 * come from one shared breadth-first walk, run from each distinct title or from the first album
 * only.
 */
#include "ArchivioMusicale.h"
#include <list>
#include <string>
#include <algorithm>

using namespace std;

int ArchivioMusicale::metodo1() {
   if (content.empty()) {
      return -1;
   }
   list<Album> restanti = content;   // copia: posso toglierne senza toccare content
   int maxAlbum = 0;
   int totale = 0;
   while (!restanti.empty()) {
      // A copy of the string, so the name outlives its album when remove_if takes that album out
      // below.
      string autore = restanti.front().getAutore();
      int numero = 0;
      int soldi = 0;
      for (list<Album>::iterator it = restanti.begin(); it != restanti.end(); ++it) {
         if (it->getAutore() == autore) {
            numero++;
            soldi += it->getPrezzo();
         }
      }
      // gli autori escono nell'ordine del loro primo album: con > vince il primo
      if (numero > maxAlbum) {
         maxAlbum = numero;
         totale = soldi;
      }
      restanti.remove_if([&autore](const Album& a) { return a.getAutore() == autore; });
   }
   return totale;
}

int ArchivioMusicale::metodo2() {
   if (content.empty()) {
      return -1;
   }
   list<int> prezzi;
   for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
      prezzi.push_back(it->getPrezzo());
   }
   prezzi.sort();
   list<int>::iterator centro = prezzi.begin();
   // List iterators cannot jump, so centro walks there: 5 prices take two steps to the third, and
   // 4 prices also take two steps, to the upper middle one.
   for (unsigned k = 0; k < prezzi.size() / 2; k++) {
      centro++;
   }
   return *centro;
}

static bool contiene(const list<string>& l, const string& s) {
   return find(l.begin(), l.end(), s) != l.end();
}

static int quantiDa(const list<Album>& albums, const string& partenza) {
   list<string> visitati;
   list<string> coda;
   coda.push_back(partenza);
   while (!coda.empty()) {
      string t = coda.front();
      coda.pop_front();
      for (list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it) {
         // A title enters coda only when it is new in visitati, so cycles end. A link to a title
         // that no album bears is still counted, but adds nothing further.
         if (it->getTitolo() == t && !contiene(visitati, it->getCollegamentoA())) {
            visitati.push_back(it->getCollegamentoA());
            coda.push_back(it->getCollegamentoA());
         }
      }
   }
   return visitati.size();
}

int ArchivioMusicale::metodo3() {
   if (content.empty()) {
      return -1;
   }
   list<string> titoli;
   for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
      titoli.push_back(it->getTitolo());
   }
   // Equal titles must be neighbours before unique can merge them.
   titoli.sort();
   titoli.unique();
   int migliore = -1;
   for (list<string>::iterator t = titoli.begin(); t != titoli.end(); ++t) {
      int q = quantiDa(content, *t);
      if (q > migliore) {
         migliore = q;
      }
   }
   return migliore;
}

int ArchivioMusicale::metodo4() {
   if (content.empty()) {
      return -1;
   }
   return quantiDa(content, content.front().getTitolo());
}
