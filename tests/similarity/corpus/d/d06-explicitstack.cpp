/*
 * Answers the four album queries with loops and explicit stacks in place of recursive calls.
 * metodo1 finds the top author by recounting the list for each album and then sums that author's
 * prices; metodo2 sorts the prices and takes the middle one. metodo3 and metodo4 let visita mark
 * reachable titles in a map that quantiVisti then counts, so each start needs a fresh map. An
 * empty list gives -1 throughout.
 */
#include "ArchivioMusicale.h"
#include <map>
#include <stack>
#include <utility>
#include <string>
#include <vector>

using namespace std;

typedef list<Album>::const_iterator Pos;

// quanti album di aut da it fino alla fine
static int contaDi(Pos it, Pos fine, const string& aut)
{
	int tot = 0;
	while (it != fine) {
		int qui = (it->getAutore() == aut) ? 1 : 0;
		tot += qui;
		it = next(it);
	}
	return tot;
}

static int sommaDi(Pos it, Pos fine, const string& aut)
{
	int tot = 0;
	while (it != fine) {
		int qui = (it->getAutore() == aut) ? it->getPrezzo() : 0;
		tot += qui;
		it = next(it);
	}
	return tot;
}

// cerca l'autore con piu' album; a parita' resta quello trovato prima
static void cercaMigliore(Pos it, Pos inizio, Pos fine, string& migliore, int& volte)
{
	while (it != fine) {
		// Counts from inizio, not from it: an author met again gets the same full count and so
		// cannot beat the earlier result.
		int c = contaDi(inizio, fine, it->getAutore());
		if (c > volte) {
			volte = c;
			migliore = it->getAutore();
		}
		it = next(it);
	}
}

int ArchivioMusicale::metodo1()
{
	if (content.empty())
		return -1;
	string migliore = "";
	// Below any possible count, so the first album always sets migliore.
	int volte = -1;
	cercaMigliore(content.begin(), content.begin(), content.end(), migliore, volte);
	return sommaDi(content.begin(), content.end(), migliore);
}

static void quicksort(vector<int>& v, int da0, int a0)
{
	stack<pair<int, int>> pezzi;
	pezzi.push(make_pair(da0, a0));
	while (!pezzi.empty()) {
		int da = pezzi.top().first;
		int a = pezzi.top().second;
		pezzi.pop();
		if (da >= a)
			continue;
		// The pivot is a value taken from the range, so both inner scans stop inside it on the
		// first pass; later the swapped elements stop them.
		int perno = v[(da + a) / 2];
		int i = da, j = a;
		while (i <= j) {
			while (v[i] < perno)
				i++;
			while (v[j] > perno)
				j--;
			// Equal elements are swapped too, which moves both indexes on and keeps the loop from
			// stalling on duplicates.
			if (i <= j) {
				int t = v[i];
				v[i] = v[j];
				v[j] = t;
				i++;
				j--;
			}
		}
		// Here j < i, and anything between them equals the pivot. The two pieces do not overlap,
		// so their order on the stack does not affect the result.
		pezzi.push(make_pair(i, a));
		pezzi.push(make_pair(da, j));
	}
}

int ArchivioMusicale::metodo2()
{
	if (content.empty())
		return -1;
	vector<int> prezzi;
	for (const Album& al : content)
		prezzi.push_back(al.getPrezzo());
	quicksort(prezzi, 0, (int)prezzi.size() - 1);
	return prezzi[prezzi.size() / 2];
}

static void visita(const list<Album>& albums, const string& titolo, map<string, bool>& visto)
{
	stack<string> daFare;
	daFare.push(titolo);
	while (!daFare.empty()) {
		string t = daFare.top();
		daFare.pop();
		for (const Album& al : albums) {
			if (al.getTitolo() == t) {
				string dest = al.getCollegamentoA();
				// operator[] adds a missing title as false, so an unknown title reads as not yet
				// seen.
				if (!visto[dest]) {
					visto[dest] = true;
					daFare.push(dest);
				}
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
