#include "ArchivioMusicale.h"
#include <algorithm>
#include <deque>
#include <string>
#include <utility>
#include <vector>

using std::deque;
using std::string;

// 1) ordino le coppie (autore, posizione): gli album di un autore diventano
//    un blocco, e il primo del blocco e' la sua prima posizione
int ArchivioMusicale::metodo1()
{
	if (content.empty()) return -1;
	deque<std::pair<string, int>> ap;
	auto pos = 0;
	for (auto it = content.begin(); it != content.end(); ++it) ap.push_back({it->getAutore(), pos++});
	std::sort(ap.begin(), ap.end());

	string best;
	auto bestN = 0, bestFirst = 0;
	std::size_t i = 0;
	while (i < ap.size()) {
		auto j = i;
		while (j < ap.size() && ap[j].first == ap[i].first) j++;
		auto n = (int)(j - i);
		if (n > bestN || (n == bestN && ap[i].second < bestFirst)) {
			bestN = n;
			bestFirst = ap[i].second;
			best = ap[i].first;
		}
		i = j;
	}
	auto tot = 0;
	for (auto it = content.begin(); it != content.end(); ++it)
		if (it->getAutore() == best) tot += it->getPrezzo();
	return tot;
}

// 2) niente ordinamento: il prezzo cercato e' quello che ha meno di n/2+1
//    prezzi strettamente minori e almeno n/2+1 prezzi minori o uguali
int ArchivioMusicale::metodo2()
{
	if (content.empty()) return -1;
	deque<int> p;
	for (auto it = content.begin(); it != content.end(); ++it) p.push_back(it->getPrezzo());
	auto N = (int)p.size(), k = N / 2;
	for (auto a = 0; a < N; a++) {
		auto lt = 0, le = 0;
		for (auto b = 0; b < N; b++) {
			if (p[b] < p[a]) lt++;
			if (p[b] <= p[a]) le++;
		}
		if (lt <= k && k < le) return p[a];
	}
	return p[0];  // non ci si arriva: un prezzo con quel rango c'e' sempre
}

// indice di s in V, aggiungendolo se manca
static int idx(deque<string>& V, const string& s)
{
	auto it = std::find(V.begin(), V.end(), s);
	if (it != V.end()) return (int)(it - V.begin());
	V.push_back(s);
	return (int)V.size() - 1;
}

// matrice di raggiungibilita' (cammini di lunghezza >= 1) con Warshall;
// T[i] e' l'indice del titolo dell'album i
static deque<deque<char>> chiusura(const std::list<Album>& c, deque<int>& T)
{
	deque<string> V;
	deque<std::pair<int, int>> E;
	for (auto it = c.begin(); it != c.end(); ++it) {
		auto t = idx(V, it->getTitolo());
		auto l = idx(V, it->getCollegamentoA());
		T.push_back(t);
		E.push_back({t, l});
	}
	auto N = (int)V.size();
	deque<deque<char>> M(N, deque<char>(N, 0));
	for (std::size_t e = 0; e < E.size(); e++) M[E[e].first][E[e].second] = 1;
	for (auto k = 0; k < N; k++)
		for (auto i = 0; i < N; i++)
			if (M[i][k])
				for (auto j = 0; j < N; j++)
					if (M[k][j]) M[i][j] = 1;
	return M;
}

static int riga(const deque<char>& r)
{
	return (int)std::count(r.begin(), r.end(), 1);
}

// 3) massimo sulle righe dei titoli degli album
int ArchivioMusicale::metodo3()
{
	if (content.empty()) return -1;
	deque<int> T;
	auto M = chiusura(content, T);
	auto mx = -1;
	for (std::size_t i = 0; i < T.size(); i++) mx = std::max(mx, riga(M[T[i]]));
	return mx;
}

// 4) la riga del titolo del primo album
int ArchivioMusicale::metodo4()
{
	if (content.empty()) return -1;
	deque<int> T;
	auto M = chiusura(content, T);
	return riga(M[T[0]]);
}
