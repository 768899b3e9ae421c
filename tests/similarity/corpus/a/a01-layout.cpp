#include "ArchivioMusicale.h"
#include <vector>
#include <string>
using namespace std;
// metodo1: tengo due vettori paralleli, gli autori nell'ordine in cui
// compaiono e quanti album ha ognuno
int ArchivioMusicale::metodo1()
{
  if(content.size()==0)
    return -1;
  vector<string> autori;
  vector<int> quanti;
  list<Album>::iterator it=content.begin();
  while(it!=content.end())
  {
    string a=it->getAutore();
    int pos=0;
    bool trovato=false;
    while(pos<(int)autori.size() && trovato==false)
    {
      if(autori[pos]==a)
        trovato=true;
      else
        pos=pos+1;
    }
    if(trovato==true)
    {
      quanti[pos]=quanti[pos]+1;
    }
    else
    {
      autori.push_back(a);
      quanti.push_back(1);
    }
    it++;
  }

  // il massimo, a parita' vince il primo (uso > e non >=)
  int max=0; int imax=0; int k=0;
  while(k<(int)quanti.size())
  {
    if(quanti[k]>max)
    {
      max=quanti[k];
      imax=k;
    }
    k=k+1;
  }

  int somma=0;
  it=content.begin();
  while(it!=content.end())
  {
    if(it->getAutore()==autori[imax])
      somma=somma+it->getPrezzo();
    it++;
  }
  return somma;
}
// metodo2: copio i prezzi in un vettore e faccio il bubble sort
int ArchivioMusicale::metodo2()
{
  if(content.size()==0)
    return -1;
  vector<int> prezzi;
  list<Album>::iterator it=content.begin();
  while(it!=content.end()) { prezzi.push_back(it->getPrezzo()); it++; }

  int n=prezzi.size();
  bool scambiato=true;
  while(scambiato==true)
  {
    scambiato=false;
    int i=0;
    while(i<n-1)
    {
      if(prezzi[i]>prezzi[i+1])
      {
        int tmp=prezzi[i]; prezzi[i]=prezzi[i+1]; prezzi[i+1]=tmp;
        scambiato=true;
      }
      i=i+1;
    }
  }
  return prezzi[n/2];
}
// metodo3: per ogni album parto dal suo titolo, "daFare" sono i titoli
// ancora da guardare e "visti" quelli gia' raggiunti
int ArchivioMusicale::metodo3()
{
  if(content.size()==0)
    return -1;
  int migliore=-1;
  list<Album>::iterator it=content.begin();
  while(it!=content.end())
  {
    vector<string> visti;
    vector<string> daFare;
    daFare.push_back(it->getTitolo());
    while(daFare.size()>0)
    {
      string t=daFare[daFare.size()-1];
      daFare.pop_back();
      list<Album>::iterator j=content.begin();
      while(j!=content.end())
      {
        if(j->getTitolo()==t)
        {
          string link=j->getCollegamentoA();
          bool gia=false;
          int v=0;
          while(v<(int)visti.size())
          {
            if(visti[v]==link) gia=true;
            v=v+1;
          }
          if(gia==false)
          {
            visti.push_back(link);
            daFare.push_back(link);
          }
        }
        j++;
      }
    }
    if((int)visti.size()>migliore)
      migliore=visti.size();
    it++;
  }
  return migliore;
}
// metodo4: come il 3 ma solo dal primo album
int ArchivioMusicale::metodo4()
{
  if(content.size()==0)
    return -1;
  vector<string> visti;
  vector<string> daFare;
  daFare.push_back(content.front().getTitolo());
  while(daFare.size()>0)
  {
    string t=daFare[daFare.size()-1];
    daFare.pop_back();
    list<Album>::iterator j=content.begin();
    while(j!=content.end())
    {
      if(j->getTitolo()==t)
      {
        string link=j->getCollegamentoA();
        bool gia=false;
        int v=0;
        while(v<(int)visti.size())
        {
          if(visti[v]==link) gia=true;
          v=v+1;
        }
        if(gia==false)
        {
          visti.push_back(link);
          daFare.push_back(link);
        }
      }
      j++;
    }
  }
  return visti.size();
}
