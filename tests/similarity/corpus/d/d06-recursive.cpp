/*
 * Answers the album queries with plain recursion and no state beyond the list. For the author
 * total, cercaMigliore picks the author through contaDi and sommaDi then adds the prices. The
 * median comes from a sorted copy of the prices, and the reach counts from visita, which records
 * titles in a map read by quantiVisti. An empty list is answered with -1.
 */
#include "ArchivioMusicale.h"
#include <map>
#include <string>
#include <vector>

using namespace std;

typedef list<Album>::const_iterator Pos;

// quanti album di aut da it fino alla fine
static int contaDi(Pos it, Pos fine, const string& aut)
{
	if (it == fine)
		return 0;
	int qui = (it->getAutore() == aut) ? 1 : 0;
	return qui + contaDi(next(it), fine, aut);
}

static int sommaDi(Pos it, Pos fine, const string& aut)
{
	if (it == fine)
		return 0;
	int qui = (it->getAutore() == aut) ? it->getPrezzo() : 0;
	return qui + sommaDi(next(it), fine, aut);
}

// cerca l'autore con piu' album; a parita' resta quello trovato prima
static void cercaMigliore(Pos it, Pos inizio, Pos fine, string& migliore, int& volte)
{
	if (it == fine)
		return;
	// Each step recounts from inizio, so the time grows with the square of the number of albums.
	int c = contaDi(inizio, fine, it->getAutore());
	// An equal count leaves migliore alone: for authors X, Y, Y, X both reach 2 and X stays.
	if (c > volte) {
		volte = c;
		migliore = it->getAutore();
	}
	cercaMigliore(next(it), inizio, fine, migliore, volte);
}

int ArchivioMusicale::metodo1()
{
	if (content.empty())
		return -1;
	string migliore = "";
	int volte = -1;
	cercaMigliore(content.begin(), content.begin(), content.end(), migliore, volte);
	return sommaDi(content.begin(), content.end(), migliore);
}

static void quicksort(vector<int>& v, int da, int a)
{
	if (da >= a)
		return;
	// Saved as a value, since the element at this index may be swapped away during the loop.
	int perno = v[(da + a) / 2];
	int i = da, j = a;
	while (i <= j) {
		while (v[i] < perno)
			i++;
		while (v[j] > perno)
			j--;
		if (i <= j) {
			int t = v[i];
			v[i] = v[j];
			v[j] = t;
			i++;
			j--;
		}
	}
	// The first call ends at j and the second starts at i, with j < i, so both ranges are smaller
	// than da..a and the recursion ends.
	quicksort(v, da, j);
	quicksort(v, i, a);
}

int ArchivioMusicale::metodo2()
{
	if (content.empty())
		return -1;
	vector<int> prezzi;
	for (const Album& al : content)
		prezzi.push_back(al.getPrezzo());
	quicksort(prezzi, 0, (int)prezzi.size() - 1);
	// With 5 prices this is index 2, the exact middle; with 6 it is index 3, the upper one.
	return prezzi[prezzi.size() / 2];
}

static void visita(const list<Album>& albums, const string& titolo, map<string, bool>& visto)
{
	for (const Album& al : albums) {
		if (al.getTitolo() == titolo) {
			string dest = al.getCollegamentoA();
			if (!visto[dest]) {
				// The mark must precede the call: an album linking to its own title would
				// otherwise recurse without end.
				visto[dest] = true;
				visita(albums, dest, visto);
			}
		}
	}
}

static int quantiVisti(const map<string, bool>& visto)
{
	int n = 0;
	for (auto& v : visto)
		if (v.second)
			n++;
	return n;
}

int ArchivioMusicale::metodo3()
{
	if (content.empty())
		return -1;
	int massimo = -1;
	for (const Album& al : content) {
		// Declared inside the loop so that titles marked from one album do not hide those of the
		// next.
		map<string, bool> visto;
		visita(content, al.getTitolo(), visto);
		int n = quantiVisti(visto);
		if (n > massimo)
			massimo = n;
	}
	return massimo;
}

int ArchivioMusicale::metodo4()
{
	if (content.empty())
		return -1;
	map<string, bool> visto;
	visita(content, content.front().getTitolo(), visto);
	return quantiVisti(visto);
}
