/*
 * Computes an author total, a middle price and two link counts from the album list, and checks its
 * own steps with assert along the way. The author query strips a copy of the list one author at a
 * time, and the link queries share a breadth-first walk over titles. Empty content gives -1. The
 * asserts vanish when NDEBUG is defined, so the results do not depend on them.
 */
#include "ArchivioMusicale.h"
#include <list>
#include <string>
#include <algorithm>
#include <cassert>

using namespace std;

int ArchivioMusicale::metodo1() {
   if (content.empty()) {
      return -1;
   }
   string log = "metodo1: ";
   list<Album> restanti = content;   // copia: posso toglierne senza toccare content
   assert(restanti.size() == content.size());
   int maxAlbum = 0;
   int totale = 0;
   while (!restanti.empty()) {
      string autore = restanti.front().getAutore();
      int numero = 0;
      int soldi = 0;
      for (list<Album>::iterator it = restanti.begin(); it != restanti.end(); ++it) {
         if (it->getAutore() == autore) {
            numero++;
            soldi += it->getPrezzo();
         }
      }
      if (numero <= 0) {
         break;   // non succede mai: almeno il primo e' suo
      }
      log += autore + "=" + to_string(numero) + " ";
      // gli autori escono nell'ordine del loro primo album: con > vince il primo
      if (numero > maxAlbum) {
         maxAlbum = numero;
         totale = soldi;
      }
      // Taken before the removal, so the assert below can compare the drop in size with numero.
      // They agree because the count and remove_if use the same test on the author.
      size_t prima = restanti.size();
      restanti.remove_if([&autore](const Album& a) { return a.getAutore() == autore; });
      assert(prima - restanti.size() == (size_t)numero);
      (void)prima;
   }
   log += "totale " + to_string(totale);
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
   assert(is_sorted(prezzi.begin(), prezzi.end()));
   list<int>::iterator centro = prezzi.begin();
   // size() / 2 is smaller than size() for a list that is not empty, so centro stops on a real
   // element: one price takes no step, six prices take three and land on the fourth.
   for (unsigned k = 0; k < prezzi.size() / 2; k++) {
      if (centro == prezzi.end()) {
         return -1;
      }
      centro++;
   }
   int risultato = *centro;
   if (risultato < prezzi.front() || risultato > prezzi.back()) {
      return prezzi.front();
   }
   return risultato;
}

static bool contiene(const list<string>& l, const string& s) {
   return find(l.begin(), l.end(), s) != l.end();
}

static int quantiDa(const list<Album>& albums, const string& partenza) {
   list<string> visitati;
   list<string> coda;
   coda.push_back(partenza);
   int giri = 0;
   while (!coda.empty()) {
      giri++;
      string t = coda.front();
      coda.pop_front();
      for (list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it) {
         // partenza itself is not marked as visited. It is counted when a link leads back to it,
         // and is then expanded a second time, which finds nothing new.
         if (it->getTitolo() == t && !contiene(visitati, it->getCollegamentoA())) {
            visitati.push_back(it->getCollegamentoA());
            coda.push_back(it->getCollegamentoA());
         }
      }
   }
   // One round for the start plus one for each visited title, since a title is queued exactly when
   // it joins visitati. With A to B and B to C there are 3 rounds and 2 visited titles.
   assert(giri == (int)visitati.size() + 1);
   (void)giri;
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
   titoli.sort();
   // After the sort, equal titles are adjacent and collapse to one, which saves repeating the same
   // walk.
   titoli.unique();
   assert(!titoli.empty());
   int migliore = -1;
   for (list<string>::iterator t = titoli.begin(); t != titoli.end(); ++t) {
      int q = quantiDa(content, *t);
      if (q < 0) {
         continue;
      }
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
   if (content.size() == 0) {
      return -1;
   }
   string primo = content.front().getTitolo();
   int r = quantiDa(content, primo);
   // The first album bears the title primo and visitati starts empty, so its link is found in the
   // first round and the count is at least 1.
   assert(r >= 1);
   return r;
}
