#include "ArchivioMusicale.h"

#include <algorithm>
#include <queue>
#include <string>
#include <vector>

// chiama f su ogni album della lista, in ordine: la uso in tutte e quattro le query
template <typename F>
void visita(const std::list<Album>& albums, F f) {
  for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it) {
    f(*it);
  }
}

// mette in coda i link nuovi degli album che si chiamano t
static void espandi(const std::list<Album>& albums, const std::string& t, std::vector<std::string>& visti,
                    std::queue<std::string>& coda) {
  visita(albums, [&](const Album& a) {
    if (a.getTitolo() != t) {
      return;
    }
    const std::string l = a.getCollegamentoA();
    std::vector<std::string>::iterator pos = std::lower_bound(visti.begin(), visti.end(), l);
    if (pos == visti.end() || *pos != l) {
      visti.insert(pos, l);
      coda.push(l);
    }
  });
}

// titoli distinti raggiungibili da "da"; i visti stanno in un vector tenuto ordinato
static int raggiungibili(const std::list<Album>& albums, const std::string& da) {
  std::vector<std::string> visti;
  std::queue<std::string> coda;
  coda.push(da);
  while (!coda.empty()) {
    const std::string t = coda.front();
    coda.pop();
    espandi(albums, t, visti, coda);
  }
  return (int)visti.size();
}

// quanti album ha l'autore
static int quantiDi(const std::list<Album>& albums, const std::string& autore) {
  int n = 0;
  visita(albums, [&](const Album& b) {
    if (b.getAutore() == autore) {
      n++;
    }
  });
  return n;
}

int ArchivioMusicale::metodo1() {
  if (content.empty()) {
    return -1;
  }
  std::string capo;
  int maxAlbum = 0;
  visita(content, [&](const Album& a) {
    const int n = quantiDi(content, a.getAutore());
    if (n > maxAlbum) {
      maxAlbum = n;
      capo = a.getAutore();
    }
  });
  int somma = 0;
  visita(content, [&](const Album& a) {
    if (a.getAutore() == capo) {
      somma += a.getPrezzo();
    }
  });
  return somma;
}

int ArchivioMusicale::metodo2() {
  if (content.empty()) {
    return -1;
  }
  // inserisco ogni prezzo gia al suo posto
  std::vector<int> ordinati;
  visita(content, [&](const Album& a) {
    const int p = a.getPrezzo();
    ordinati.insert(std::upper_bound(ordinati.begin(), ordinati.end(), p), p);
  });
  return ordinati[ordinati.size() / 2];
}

int ArchivioMusicale::metodo3() {
  if (content.empty()) {
    return -1;
  }
  int migliore = -1;
  visita(content, [&](const Album& a) {
    const int r = raggiungibili(content, a.getTitolo());
    if (r > migliore) {
      migliore = r;
    }
  });
  return migliore;
}

int ArchivioMusicale::metodo4() {
  if (content.empty()) {
    return -1;
  }
  // il primo album e' quello che visita incontra per primo
  bool primo = true;
  int risultato = -1;
  visita(content, [&](const Album& a) {
    if (primo) {
      risultato = raggiungibili(content, a.getTitolo());
      primo = false;
    }
  });
  return risultato;
}
