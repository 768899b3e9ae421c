/*
 * Copies the album data into arrays and works on indices from there on. metodo1 totals each author
 * at the first album bearing the name, metodo2 sorts the prices with confronta, and the two link
 * queries hand parallel title and link arrays to visita, which follows links with its own stack.
 * The arrays must stay unchanged during that search, since it stores only positions and receives a
 * pointer into one of the titles.
 */
#include "ArchivioMusicale.h"
#include <cstring>
#include <cstdlib>
#include <string>

/* confronto per qsort */
static int confronta(const void *p, const void *q)
{
	int a = *(const int *)p, b = *(const int *)q;
	// The sign comes from comparisons, as a subtraction could overflow int.
	if (a > b)
		return 1;
	if (a < b)
		return -1;
	return 0;
}

int ArchivioMusicale::metodo1()
{
	int quanti = content.size();
	if (!quanti)
		return -1;
	std::string *nomi = new std::string[quanti];
	int *costi = new int[quanti];
	int k = 0;
	for (std::list<Album>::iterator it = content.begin(); it != content.end(); it++, k++)
	{
		nomi[k] = it->getAutore();
		costi[k] = it->getPrezzo();
	}
	int record = 0, risposta = 0;
	for (k = 0; k < quanti; k++)
	{
		int h, visto = 0;
		// An equal name at a smaller index means this author was already totalled.
		for (h = 0; h < k; h++)
			if (!strcmp(nomi[h].c_str(), nomi[k].c_str()))
			{
				visto = 1;
				break;
			}
		if (!visto)
		{
			int n = 0, s = 0;
			for (h = k; h < quanti; h++)
				if (!strcmp(nomi[h].c_str(), nomi[k].c_str()))
				{
					n++;
					s += costi[h];
				}
			// Equal counts leave the record alone, so the author who appears first wins: for X, Y,
			// Y, X the answer is the total of X.
			if (n > record)
			{
				record = n;
				risposta = s;
			}
		}
	}
	delete[] nomi;
	delete[] costi;
	return risposta;
}

int ArchivioMusicale::metodo2()
{
	int quanti = content.size();
	if (!quanti)
		return -1;
	int *a = new int[quanti];
	int k = 0;
	for (std::list<Album>::iterator it = content.begin(); it != content.end(); it++)
		a[k++] = it->getPrezzo();
	qsort(a, quanti, sizeof(int), confronta);
	// quanti / 2 is a valid index even for one album, where it is 0.
	int ris = a[quanti / 2];
	delete[] a;
	return ris;
}

/* visita: presi[] = indici degli album il cui collegamento e' stato preso per primo */
static int visita(std::string *titoli, std::string *link, int quanti, const char *da)
{
	int *presi = new int[quanti];
	int *pila = new int[quanti + 1];
	int np = 0, cima = 0;
	int a, b, c;
	for (b = 0; b < quanti; b++)
	{
		if (!strcmp(titoli[b].c_str(), da))
		{
			// Links are compared by text, so two albums pointing to the same title add one entry,
			// not two.
			for (c = 0; c < np; c++)
				if (!strcmp(link[presi[c]].c_str(), link[b].c_str()))
					break;
			if (c == np)
			{
				presi[np++] = b;
				pila[cima++] = b;
			}
		}
	}
	// Each round takes one reached link and looks for albums with that title. Every push also adds
	// to presi, which rejects known links, so the loop ends even when links form a cycle.
	while (cima > 0)
	{
		a = pila[--cima];
		for (b = 0; b < quanti; b++)
		{
			if (!strcmp(titoli[b].c_str(), link[a].c_str()))
			{
				for (c = 0; c < np; c++)
					if (!strcmp(link[presi[c]].c_str(), link[b].c_str()))
						break;
				if (c == np)
				{
					presi[np++] = b;
					pila[cima++] = b;
				}
			}
		}
	}
	delete[] presi;
	delete[] pila;
	// The starting title itself is counted only if some reached album links to it.
	return np;
}

int ArchivioMusicale::metodo3()
{
	int quanti = content.size();
	if (!quanti)
		return -1;
	std::string *titoli = new std::string[quanti];
	std::string *link = new std::string[quanti];
	int k = 0;
	for (std::list<Album>::iterator it = content.begin(); it != content.end(); it++, k++)
	{
		titoli[k] = it->getTitolo();
		link[k] = it->getCollegamentoA();
	}
	int max = -1;
	for (k = 0; k < quanti; k++)
	{
		// One full search per album; a title shared by several albums is searched again with the
		// same result.
		int r = visita(titoli, link, quanti, titoli[k].c_str());
		if (r > max)
			max = r;
	}
	delete[] titoli;
	delete[] link;
	return max;
}

int ArchivioMusicale::metodo4()
{
	int quanti = content.size();
	if (!quanti)
		return -1;
	std::string *titoli = new std::string[quanti];
	std::string *link = new std::string[quanti];
	int k = 0;
	for (std::list<Album>::iterator it = content.begin(); it != content.end(); it++, k++)
	{
		titoli[k] = it->getTitolo();
		link[k] = it->getCollegamentoA();
	}
	int r = visita(titoli, link, quanti, titoli[0].c_str());
	delete[] titoli;
	delete[] link;
	return r;
}
