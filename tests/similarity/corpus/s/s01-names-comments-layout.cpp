/*
 * Answers four queries over the list content, each returning -1 when the list is empty. metodo1
 * totals the prices of the author with the most albums, and metodo2 takes the middle price after
 * sorting a copy of the prices. metodo3 and metodo4 both rely on conta, which follows links from
 * title to title. Author counts and links are found by rescanning the list, so no index has to be
 * kept up to date.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>

/* quanti album ha l'artista nella lista */
static int numeroAlbum(std::list<Album>& elenco, const std::string& artista)
{
  int tot = 0;
  std::list<Album>::iterator q = elenco.begin();
  while (q != elenco.end())
  {
    if (q->getAutore() == artista)
      tot = tot + 1;
    ++q;
  }
  return tot;
}

int ArchivioMusicale::metodo1()
{
  if (content.empty())
    return -1;
  std::string artistaTop = "";
  int maxAlbum = 0;
  std::list<Album>::iterator q = content.begin();
  while (q != content.end())
  {
    std::string artista = q->getAutore();
    int tot = numeroAlbum(content, artista);
    // Each count is at least 1, so the first album replaces the starting values; after that the
    // strict > keeps the author met first on a tie.
    if (tot > maxAlbum)
    {
      maxAlbum = tot;
      artistaTop = artista;
    }
    ++q;
  }
  int somma = 0;
  q = content.begin();
  while (q != content.end())
  {
    if (q->getAutore() == artistaTop)
      somma = somma + q->getPrezzo();
    ++q;
  }
  return somma;
}

/* ordina: se la coppia e' ordinata vado avanti, altrimenti scambio e torno indietro */
static void ordina(std::vector<int>& v)
{
  std::size_t k = 0;
  while (k < v.size())
  {
    // At k == 0 there is no left neighbour to compare, so it can only advance. {30,10,20} becomes
    // {10,30,20}, then {10,20,30}.
    if (k == 0 || v[k - 1] <= v[k])
      k = k + 1;
    else
    {
      int t = v[k];
      v[k] = v[k - 1];
      v[k - 1] = t;
      k = k - 1;
    }
  }
}

int ArchivioMusicale::metodo2()
{
  if (content.empty())
    return -1;
  std::vector<int> v;
  std::list<Album>::iterator q = content.begin();
  while (q != content.end())
  {
    v.push_back(q->getPrezzo());
    ++q;
  }
  ordina(v);
  return v[v.size() / 2];
}

static bool giaPreso(const std::vector<std::string>& presi, const std::string& nome)
{
  std::size_t k = 0;
  while (k < presi.size())
  {
    if (presi[k] == nome)
      return true;
    k = k + 1;
  }
  return false;
}

/* visita dei collegamenti a partire da nome */
static int conta(std::list<Album>& elenco, const std::string& nome)
{
  std::vector<std::string> presi;
  std::vector<std::string> coda;
  coda.push_back(nome);
  while (!coda.empty())
  {
    std::string cur = coda.back();
    coda.pop_back();
    std::list<Album>::iterator q = elenco.begin();
    while (q != elenco.end())
    {
      if (q->getTitolo() == cur)
      {
        std::string arrivo = q->getCollegamentoA();
        // The start is not in presi beforehand, so it counts only if a link leads back to it: A->B
        // and B->A give 2 from A. Skipping known titles also ends cycles.
        if (!giaPreso(presi, arrivo))
        {
          presi.push_back(arrivo);
          coda.push_back(arrivo);
        }
      }
      ++q;
    }
  }
  return (int)presi.size();
}

int ArchivioMusicale::metodo3()
{
  if (content.empty())
    return -1;
  int best = 0;
  std::list<Album>::iterator q = content.begin();
  while (q != content.end())
  {
    int c = conta(content, q->getTitolo());
    if (c > best)
      best = c;
    ++q;
  }
  return best;
}

int ArchivioMusicale::metodo4()
{
  if (content.empty())
    return -1;
  return conta(content, content.front().getTitolo());
}
