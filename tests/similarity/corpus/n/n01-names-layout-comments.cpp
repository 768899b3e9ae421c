/*
 * Answers four queries about the albums using vectors extracted from the list, or -1 if it is
 * empty. metodo3 and metodo4 describe the links as two parallel vectors, nomi and link, and leave
 * the walk to visita, which relies on contiene to tell new titles from those already touched. The
 * other two queries need only authors and prices.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>
using namespace std;

/*
 * Ritorna vero se elem si trova gia' dentro elenco
 */
bool contiene(vector<string> elenco, string elem)
{
  int pos = 0;
  while (pos < (int)elenco.size())
  {
    if (elenco[pos] == elem)
    {
      return true;
    }
    pos++;
  }
  return false;
}

/*
 * Visita dei collegamenti a partire da "inizio",
 * restituisce quanti titoli diversi sono stati toccati
 */
int visita(vector<string> nomi, vector<string> link, string inizio)
{
  vector<string> toccati;
  vector<string> pila;
  // inizio goes on the stack but not into toccati, so it is counted only when a link reaches it.
  pila.push_back(inizio);
  while (pila.size() > 0)
  {
    string attuale = pila[pila.size() - 1];
    pila.pop_back();
    for (int k = 0; k < (int)nomi.size(); k++)
    {
      if (nomi[k] == attuale)
      {
        // This check is what ends the loop on circular links: with A to B and B to A, both are
        // touched once and then nothing more is stacked.
        if (contiene(toccati, link[k]) == false)
        {
          toccati.push_back(link[k]);
          pila.push_back(link[k]);
        }
      }
    }
  }
  return toccati.size();
}

int ArchivioMusicale::metodo1()
{
  if (content.size() == 0)
  {
    return -1;
  }
  vector<string> artisti;
  vector<int> costi;
  for (Album alb : content)
  {
    artisti.push_back(alb.getAutore());
    costi.push_back(alb.getPrezzo());
  }
  int quanti = artisti.size();
  int max = -1;
  string artistaMax = "";
  int a = 0;
  while (a < quanti)
  {
    int cont = 0;
    int b = 0;
    while (b < quanti)
    {
      if (artisti[b] == artisti[a])
      {
        cont++;
      }
      b++;
    }
    // A tie does not replace artistaMax, so the earliest artist in the list keeps the lead.
    if (cont > max)
    {
      max = cont;
      artistaMax = artisti[a];
    }
    a++;
  }
  int tot = 0;
  for (int c = 0; c < quanti; c++)
  {
    // artisti and costi were filled together, so position c refers to one album in both.
    if (artisti[c] == artistaMax)
    {
      tot = tot + costi[c];
    }
  }
  return tot;
}

int ArchivioMusicale::metodo2()
{
  if (content.size() == 0)
  {
    return -1;
  }
  vector<int> costi;
  for (Album alb : content)
  {
    costi.push_back(alb.getPrezzo());
  }
  int quanti = costi.size();
  /* ordino i costi dal piu' piccolo al piu' grande */
  for (int a = 0; a < quanti - 1; a++)
  {
    // The last a positions already hold the largest costs, so they are left out of the pass.
    for (int b = 0; b < quanti - 1 - a; b++)
    {
      if (costi[b] > costi[b + 1])
      {
        int appoggio = costi[b];
        costi[b] = costi[b + 1];
        costi[b + 1] = appoggio;
      }
    }
  }
  // Integer division picks the middle: 5 costs give index 2, and 4 costs also give index 2, the
  // higher of the middle pair.
  return costi[quanti / 2];
}

int ArchivioMusicale::metodo3()
{
  if (content.size() == 0)
  {
    return -1;
  }
  vector<string> nomi;
  vector<string> link;
  for (Album alb : content)
  {
    nomi.push_back(alb.getTitolo());
    link.push_back(alb.getCollegamentoA());
  }
  int max = -1;
  for (int a = 0; a < (int)nomi.size(); a++)
  {
    // Every album has a link, so r is at least 1 and max does not stay at -1.
    int r = visita(nomi, link, nomi[a]);
    if (r > max)
    {
      max = r;
    }
  }
  return max;
}

int ArchivioMusicale::metodo4()
{
  if (content.size() == 0)
  {
    return -1;
  }
  vector<string> nomi;
  vector<string> link;
  for (Album alb : content)
  {
    nomi.push_back(alb.getTitolo());
    link.push_back(alb.getCollegamentoA());
  }
  return visita(nomi, link, nomi[0]);
}
