/*
 * Answers four queries over the album list content, each giving -1 when the list is empty. The
 * first sums the prices of the author with the most albums, and the second takes the middle price
 * after sorting a copy. The last two share one helper that follows links from title to title and
 * counts the distinct titles met: one tries every album as the start, the other only the first.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>
#include <cassert>
using namespace std;

/* Primo esercizio */
int ArchivioMusicale::metodo1()
{
	if (content.size() == 0)
		return -1;

	vector<string> nomi;
	vector<int> conteggi;
	list<Album>::iterator p = content.begin();
	while (p != content.end())
	{
		// If the search fails, idx ends at nomi.size(), which is the slot the new name takes. The
		// two vectors grow together, so one index serves both.
		string nome = p->getAutore();
		int idx = 0;
		bool c = false;
		while (idx < (int)nomi.size() && !c)
		{
			if (nomi[idx] != nome)
				idx = idx + 1;
			else
				c = true;
		}
		if (c == false)
		{
			nomi.push_back(nome);
			conteggi.push_back(1);
		}
		else
			conteggi[idx] = conteggi[idx] + 1;
		p++;
	}
	assert(nomi.size() == conteggi.size());

	int m = 0, im = 0, z = 0;
	while (z < (int)conteggi.size())
	{
		// The strict comparison keeps the earliest author on a tie: for authors A, B, B, A the
		// counts are 2 and 2, and im stays 0, for A.
		if (conteggi[z] > m)
		{
			m = conteggi[z];
			im = z;
		}
		z = z + 1;
	}

	int tot = 0, trovati = 0;
	p = content.begin();
	while (p != content.end())
	{
		if (p->getAutore() == nomi[im])
		{
			tot = tot + p->getPrezzo();
			trovati = trovati + 1;
		}
		p++;
	}
	// m is the winner's count from the first pass, so the second pass has to meet the same number
	// of albums.
	if (trovati != m)
		return -1;
	return tot;
}

/* Secondo esercizio: ordinamento a bolle */
int ArchivioMusicale::metodo2()
{
	if (content.size() == 0)
		return -1;

	vector<int> v;
	list<Album>::iterator p = content.begin();
	while (p != content.end())
	{
		v.push_back(p->getPrezzo());
		p++;
	}
	int n = v.size();
	bool ancora = true;
	// A pass without a swap means the prices are in order, which ends the loop. With one price the
	// inner loop never runs.
	while (ancora)
	{
		ancora = false;
		int i = 0;
		while (i < n - 1)
		{
			if (v[i] > v[i + 1])
			{
				int t = v[i];
				v[i] = v[i + 1];
				v[i + 1] = t;
				ancora = true;
			}
			i = i + 1;
		}
	}
	// With an even count this is the upper of the two middle prices: 10, 40, 20, 30 sort to 10,
	// 20, 30, 40, and v[2] is 30.
	return v[n / 2];
}

/* titoli raggiungibili da "inizio" (senza contare inizio, a meno che
   non ci si torni) */
static int raggiungibili(list<Album>& archivio, string inizio)
{
	vector<string> raggiunti;
	vector<string> pila;
	pila.push_back(inizio);
	while (pila.size() > 0)
	{
		string cur = pila[pila.size() - 1];
		pila.pop_back();
		list<Album>::iterator q = archivio.begin();
		while (q != archivio.end())
		{
			if (q->getTitolo() == cur)
			{
				// A link counts even when no album bears that title; it is then pushed, matches
				// nothing and leads no further.
				string dest = q->getCollegamentoA();
				bool presente = false;
				int k = 0;
				while (k < (int)raggiunti.size())
				{
					if (raggiunti[k] == dest)
						presente = true;
					k = k + 1;
				}
				// A title is pushed only when first reached, so cycles end. With A linking to B
				// and B to A, a start at A reaches B, then A, and returns 2.
				if (!presente)
				{
					raggiunti.push_back(dest);
					pila.push_back(dest);
				}
			}
			q++;
		}
	}
	return raggiunti.size();
}

/* Terzo esercizio */
int ArchivioMusicale::metodo3()
{
	if (content.size() == 0)
		return -1;
	int best = -1;
	list<Album>::iterator p = content.begin();
	while (p != content.end())
	{
		int r = raggiungibili(content, p->getTitolo());
		if (r > best)
			best = r;
		p++;
	}
	return best;
}

/* Quarto esercizio */
int ArchivioMusicale::metodo4()
{
	if (content.size() == 0)
		return -1;
	return raggiungibili(content, content.front().getTitolo());
}
