/*
 * Splits the album calculations into small helpers, with each public method first returning -1 for
 * an empty list. One group lists the distinct authors, picks the one with the most albums and sums
 * the prices. A second copies the prices, merge sorts them and reads the central position. The
 * last group explores links recursively, passing sets of titles by value from step to step; the
 * start title is counted only when it is reached again through a link.
 */
#include "ArchivioMusicale.h"

#include <cstddef>
#include <set>
#include <string>
#include <vector>

/* ---------- metodo1: piccole funzioni di supporto ---------- */

static bool eDellAutore(const Album& album, const std::string& autore)
{
    return album.getAutore() == autore;
}

static int numeroAlbumDi(const std::list<Album>& archivio, const std::string& autore)
{
    int numero = 0;
    for (const Album& album : archivio)
        if (eDellAutore(album, autore))
            numero = numero + 1;
    return numero;
}

static int sommaPrezziDi(const std::list<Album>& archivio, const std::string& autore)
{
    int somma = 0;
    for (const Album& album : archivio)
        if (eDellAutore(album, autore))
            somma = somma + album.getPrezzo();
    return somma;
}

// Linear search is enough to keep the list free of repeats while preserving its order, which later
// decides ties.
static bool giaInElenco(const std::vector<std::string>& elenco, const std::string& nome)
{
    for (std::size_t i = 0; i < elenco.size(); i++)
        if (elenco[i] == nome)
            return true;
    return false;
}

/* gli autori senza ripetizioni, nell'ordine in cui compaiono la prima volta */
static std::vector<std::string> autoriDistinti(const std::list<Album>& archivio)
{
    std::vector<std::string> elenco;
    for (const Album& album : archivio)
        if (!giaInElenco(elenco, album.getAutore()))
            elenco.push_back(album.getAutore());
    return elenco;
}

/* il primo dell'elenco con il numero massimo di album */
static std::string autoreConPiuAlbum(const std::list<Album>& archivio)
{
    const std::vector<std::string> elenco = autoriDistinti(archivio);
    std::size_t posizioneMigliore = 0;
    // Reading elenco[0] needs at least one album; metodo1 checks that before calling.
    int albumMigliore = numeroAlbumDi(archivio, elenco[0]);
    for (std::size_t i = 1; i < elenco.size(); i++) {
        const int albumDiQuesto = numeroAlbumDi(archivio, elenco[i]);
        // Strictly greater, so a later author with an equal count does not replace the earlier
        // one: counts 2, 3, 3 leave position 1.
        if (albumDiQuesto > albumMigliore) {
            albumMigliore = albumDiQuesto;
            posizioneMigliore = i;
        }
    }
    return elenco[posizioneMigliore];
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    return sommaPrezziDi(content, autoreConPiuAlbum(content));
}

/* ---------- metodo2: merge sort dei prezzi ---------- */

static std::vector<int> prezziDi(const std::list<Album>& archivio)
{
    std::vector<int> prezzi;
    for (const Album& album : archivio)
        prezzi.push_back(album.getPrezzo());
    return prezzi;
}

// Both inputs must already be sorted. The smaller front element is taken each time: {10, 30} and
// {20} give 10, 20, then the leftover 30.
static std::vector<int> fondi(const std::vector<int>& sinistra, const std::vector<int>& destra)
{
    std::vector<int> fusi;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < sinistra.size() && j < destra.size()) {
        if (sinistra[i] <= destra[j])
            fusi.push_back(sinistra[i++]);
        else
            fusi.push_back(destra[j++]);
    }
    // At most one of these two loops has work to do, since the loop above ends when one side runs
    // out.
    while (i < sinistra.size())
        fusi.push_back(sinistra[i++]);
    while (j < destra.size())
        fusi.push_back(destra[j++]);
    return fusi;
}

static std::vector<int> ordinaPerFusione(const std::vector<int>& valori)
{
    // Zero or one value is already sorted. This also ends the recursion: a single value would
    // split into an empty half and itself again.
    if (valori.size() <= 1)
        return valori;
    // With an odd size the right half gets the extra element: 5 values split into 2 and 3.
    const std::size_t meta = valori.size() / 2;
    const std::vector<int> sinistra(valori.begin(), valori.begin() + meta);
    const std::vector<int> destra(valori.begin() + meta, valori.end());
    return fondi(ordinaPerFusione(sinistra), ordinaPerFusione(destra));
}

// Valid as an index for any size above zero; an even size picks the upper middle, so 4 gives 2.
static std::size_t posizioneCentrale(std::size_t quanti)
{
    return quanti / 2;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    const std::vector<int> ordinati = ordinaPerFusione(prezziDi(content));
    return ordinati[posizioneCentrale(ordinati.size())];
}

/* ---------- metodo3 e metodo4 ---------- */

typedef std::set<std::string> Insieme;

static Insieme uscenti(const std::list<Album>& dischi, const std::string& nome)
{
  Insieme out;
  for (std::list<Album>::const_iterator d = dischi.begin(); d != dischi.end(); ++d)
    if (d->getTitolo() == nome)
      out.insert(d->getCollegamentoA());
  return out;
}

/* restituisce un insieme nuovo: i noti piu quello che si raggiunge da "da" */
static Insieme esplora(const std::list<Album>& dischi, const std::string& da, const Insieme& noti)
{
  const Insieme vicini = uscenti(dischi, da);
  Insieme finora = noti;
  for (Insieme::const_iterator v = vicini.begin(); v != vicini.end(); ++v)
  {
    // Checked against finora and not noti, because exploring an earlier neighbour may already have
    // reached this one.
    if (finora.count(*v) != 0)
      continue;
    Insieme allargato = finora;
    // The neighbour is added before the call so that a loop back to it is recognised. With A->B
    // and B->A, starting at A, the set becomes {B}, then {A, B}, and the recursion stops.
    allargato.insert(*v);
    // The result contains everything in allargato, so replacing finora loses no titles.
    finora = esplora(dischi, *v, allargato);
  }
  return finora;
}

static int quantiDa(const std::list<Album>& dischi, const std::string& nome)
{
  return static_cast<int>(esplora(dischi, nome, Insieme()).size());
}

int ArchivioMusicale::metodo3()
{
  if (content.empty())
    return -1;
  /* stesso titolo = stessa esplorazione, quindi una per titolo */
  Insieme nomi;
  for (std::list<Album>::const_iterator d = content.begin(); d != content.end(); ++d)
    nomi.insert(d->getTitolo());
  // Starts below any possible count, so the first title sets it.
  int top = -1;
  for (Insieme::const_iterator n = nomi.begin(); n != nomi.end(); ++n)
  {
    const int q = quantiDa(content, *n);
    if (q > top)
      top = q;
  }
  return top;
}

int ArchivioMusicale::metodo4()
{
  if (content.empty())
    return -1;
  return quantiDa(content, content.front().getTitolo());
}
