#include "ArchivioMusicale.h"
#include <set>
#include <string>
#include <vector>

typedef std::list<Album>::const_iterator Pos;

// quanti album di "chi" da p alla fine
static int quantiDi(Pos p, Pos fine, const std::string &chi) {
  if (p == fine) return 0;
  return (p->getAutore() == chi ? 1 : 0) + quantiDi(std::next(p), fine, chi);
}

// somma dei prezzi degli album di "chi" da p alla fine
static int prezziDi(Pos p, Pos fine, const std::string &chi) {
  if (p == fine) return 0;
  return (p->getAutore() == chi ? p->getPrezzo() : 0) + prezziDi(std::next(p), fine, chi);
}

// cerca l'autore con piu' album: quello di p vince solo se batte strettamente
// tutti quelli che vengono dopo... no: deve battere quelli PRIMA. Per questo
// porto avanti il migliore fin qui.
static std::string migliore(Pos p, Pos fine, Pos inizio, const std::string &finora, int maxFinora) {
  if (p == fine) return finora;
  int n = quantiDi(inizio, fine, p->getAutore());
  if (n > maxFinora) return migliore(std::next(p), fine, inizio, p->getAutore(), n);
  return migliore(std::next(p), fine, inizio, finora, maxFinora);
}

int ArchivioMusicale::metodo1() {
  if (content.empty()) return -1;
  std::string chi = migliore(content.begin(), content.end(), content.begin(), "", 0);
  return prezziDi(content.begin(), content.end(), chi);
}

// merge sort ricorsivo su un vettore di prezzi
static std::vector<int> ordina(const std::vector<int> &v) {
  if (v.size() <= 1) return v;
  std::size_t meta = v.size() / 2;
  std::vector<int> sx = ordina(std::vector<int>(v.begin(), v.begin() + meta));
  std::vector<int> dx = ordina(std::vector<int>(v.begin() + meta, v.end()));
  std::vector<int> out;
  std::size_t i = 0, j = 0;
  while (i < sx.size() || j < dx.size()) {
    if (j == dx.size() || (i < sx.size() && sx[i] <= dx[j]))
      out.push_back(sx[i++]);
    else
      out.push_back(dx[j++]);
  }
  return out;
}

static void raccogliPrezzi(Pos p, Pos fine, std::vector<int> &v) {
  if (p == fine) return;
  v.push_back(p->getPrezzo());
  raccogliPrezzi(std::next(p), fine, v);
}

int ArchivioMusicale::metodo2() {
  if (content.empty()) return -1;
  std::vector<int> v;
  raccogliPrezzi(content.begin(), content.end(), v);
  std::vector<int> s = ordina(v);
  return s[s.size() / 2];
}

static void esplora(const std::list<Album> &l, const std::string &t, std::set<std::string> &visti);

// scorre la lista da p: per ogni album di titolo t, segue il suo collegamento
static void seguiDa(const std::list<Album> &l, Pos p, const std::string &t, std::set<std::string> &visti) {
  if (p == l.end()) return;
  if (p->getTitolo() == t) {
    std::string dove = p->getCollegamentoA();
    if (visti.count(dove) == 0) {
      visti.insert(dove);
      esplora(l, dove, visti);
    }
  }
  seguiDa(l, std::next(p), t, visti);
}

static void esplora(const std::list<Album> &l, const std::string &t, std::set<std::string> &visti) {
  seguiDa(l, l.begin(), t, visti);
}

static int raggiunti(const std::list<Album> &l, const std::string &da) {
  std::set<std::string> visti;
  esplora(l, da, visti);
  return visti.size();
}

static int massimoDa(const std::list<Album> &l, Pos p) {
  if (p == l.end()) return -1;
  int qui = raggiunti(l, p->getTitolo());
  int resto = massimoDa(l, std::next(p));
  return qui > resto ? qui : resto;
}

int ArchivioMusicale::metodo3() {
  if (content.empty()) return -1;
  return massimoDa(content, content.begin());
}

int ArchivioMusicale::metodo4() {
  if (content.empty()) return -1;
  return raggiunti(content, content.front().getTitolo());
}
