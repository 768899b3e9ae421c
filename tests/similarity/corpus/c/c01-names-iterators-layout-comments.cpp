/*
 * Computes four figures from the album list: what the most frequent author's albums cost together,
 * the middle price, and the number of titles reachable through links, as a maximum over the albums
 * or from the first album. Queries start by turning content into a table of strings and then read
 * just that table, so the archive is left unchanged. An empty table ends a query with -1.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <set>
#include <string>
#include <vector>
using namespace std;

/* ogni album diventa una riga di 4 campi:
   0 = titolo, 1 = autore, 2 = prezzo (come testo), 3 = collegamento */
static vector<vector<string>> tabella(const list<Album>& archivio)
{
  auto t = vector<vector<string>>();
  // Rows follow list order; metodo1 relies on this for ties and metodo4 for finding the first
  // album.
  for (auto it = archivio.begin(); it != archivio.end(); ++it)
    t.push_back({it->getTitolo(), it->getAutore(), to_string(it->getPrezzo()), it->getCollegamentoA()});
  return t;
}

/* visita in ampiezza: la coda e' un vettore e `testa` dice
   quale elemento tocca leggere */
static int quanti_raggiunti(const vector<vector<string>>& t, const string& da)
{
  auto coda = vector<string>{da};
  auto testa = size_t(0);
  // The starting title is left out here, so it is counted only when some link returns to it: a
  // single album A linking to itself gives 1.
  auto presi = set<string>();
  while (testa < coda.size())
  {
    // auto makes a copy here, and that matters because coda may move its elements when push_back
    // grows it inside the loop.
    auto attuale = coda[testa];
    testa += 1;
    for (auto r = t.begin(); r != t.end(); ++r)
    {
      // A target enters coda only the first time it is met, so the walk ends even if links form a
      // loop. All rows are scanned, since several albums may share a title and link to different
      // places.
      if ((*r)[0] == attuale && presi.count((*r)[3]) == 0)
      {
        presi.insert((*r)[3]);
        coda.push_back((*r)[3]);
      }
    }
  }
  return int(presi.size());
}

int ArchivioMusicale::metodo1()
{
  auto t = tabella(content);
  if (t.empty())
    return -1;

  auto nomi = vector<string>();
  auto quanti = vector<int>();
  for (auto r = t.begin(); r != t.end(); ++r)
  {
    auto nome = (*r)[1];
    auto trovato = false;
    for (auto j = size_t(0); j < nomi.size(); j++)
    {
      if (nomi[j] == nome)
      {
        quanti[j] += 1;
        trovato = true;
        break;
      }
    }
    if (!trovato)
    {
      // nomi and quanti must be extended together, because the same index j is used for both.
      nomi.push_back(nome);
      quanti.push_back(1);
    }
  }
  auto vincitore = size_t(0);
  for (auto j = size_t(1); j < nomi.size(); j++)
    if (quanti[j] > quanti[vincitore])
      vincitore = j;   // solo se strettamente meglio: a pari merito resta il primo

  auto somma = 0;
  // nomi has at least one entry here, as the empty table has already returned, so vincitore is a
  // valid index.
  for (auto r = t.begin(); r != t.end(); ++r)
    if ((*r)[1] == nomi[vincitore])
      somma += stoi((*r)[2]);
  return somma;
}

int ArchivioMusicale::metodo2()
{
  auto t = tabella(content);
  if (t.empty())
    return -1;
  auto valori = vector<int>();
  for (auto r = t.begin(); r != t.end(); ++r)
    valori.push_back(stoi((*r)[2]));
  sort(valori.begin(), valori.end());
  // With an even number of prices this is the higher of the two middle ones: 3, 4, 8, 10 gives
  // index 2, so 8.
  return valori[valori.size() / 2];
}

int ArchivioMusicale::metodo3()
{
  auto t = tabella(content);
  if (t.empty())
    return -1;
  auto massimo = -1;
  for (auto r = t.begin(); r != t.end(); ++r)
  {
    // The walk starts afresh for each row, with its own set, so counts from different starts do
    // not mix.
    auto n = quanti_raggiunti(t, (*r)[0]);
    if (n > massimo)
      massimo = n;
  }
  return massimo;
}

int ArchivioMusicale::metodo4()
{
  auto t = tabella(content);
  if (t.empty())
    return -1;
  return quanti_raggiunti(t, t[0][0]);
}
