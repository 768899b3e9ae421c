#include "ArchivioMusicale.h"
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using std::string;
using std::vector;

// 1) ordino le coppie (autore, posizione): gli album di un autore diventano
//    un blocco, e il primo del blocco e' la sua prima posizione
int ArchivioMusicale::metodo1()
{
	if (content.empty()) return -1;
	vector<std::pair<string, int>> ap;
	int pos = 0;
	for (const Album& a : content) ap.push_back({a.getAutore(), pos++});
	std::sort(ap.begin(), ap.end());

	string best;
	int bestN = 0, bestFirst = 0;
	std::size_t i = 0;
	while (i < ap.size()) {
		std::size_t j = i;
		while (j < ap.size() && ap[j].first == ap[i].first) j++;
		int n = (int)(j - i);
		if (n > bestN || (n == bestN && ap[i].second < bestFirst)) {
			bestN = n;
			bestFirst = ap[i].second;
			best = ap[i].first;
		}
		i = j;
	}
	int tot = 0;
	for (const Album& a : content)
		if (a.getAutore() == best) tot += a.getPrezzo();
	return tot;
}

// 2) niente ordinamento: il prezzo cercato e' quello che ha meno di n/2+1
//    prezzi strettamente minori e almeno n/2+1 prezzi minori o uguali
int ArchivioMusicale::metodo2()
{
	if (content.empty()) return -1;
	vector<int> p;
	for (const Album& a : content) p.push_back(a.getPrezzo());
	int N = (int)p.size(), k = N / 2;
	for (int x : p) {
		int lt = 0, le = 0;
		for (int y : p) {
			if (y < x) lt++;
			if (y <= x) le++;
		}
		if (lt <= k && k < le) return x;
	}
	return p[0];  // non ci si arriva: un prezzo con quel rango c'e' sempre
}

// indice di s in V, aggiungendolo se manca
static int idx(vector<string>& V, const string& s)
{
	auto it = std::find(V.begin(), V.end(), s);
	if (it != V.end()) return (int)(it - V.begin());
	V.push_back(s);
	return (int)V.size() - 1;
}

// matrice di raggiungibilita' (cammini di lunghezza >= 1) con Warshall;
// T[i] e' l'indice del titolo dell'album i
static vector<vector<char>> chiusura(const std::list<Album>& c, vector<int>& T)
{
	vector<string> V;
	vector<std::pair<int, int>> E;
	for (const Album& a : c) {
		int t = idx(V, a.getTitolo());
		int l = idx(V, a.getCollegamentoA());
		T.push_back(t);
		E.push_back({t, l});
	}
	int N = (int)V.size();
	vector<vector<char>> M(N, vector<char>(N, 0));
	for (auto& e : E) M[e.first][e.second] = 1;
	for (int k = 0; k < N; k++)
		for (int i = 0; i < N; i++)
			if (M[i][k])
				for (int j = 0; j < N; j++)
					if (M[k][j]) M[i][j] = 1;
	return M;
}

static int riga(const vector<char>& r)
{
	return (int)std::count(r.begin(), r.end(), 1);
}

// 3) massimo sulle righe dei titoli degli album
int ArchivioMusicale::metodo3()
{
	if (content.empty()) return -1;
	vector<int> T;
	vector<vector<char>> M = chiusura(content, T);
	int mx = -1;
	for (int t : T) mx = std::max(mx, riga(M[t]));
	return mx;
}

// 4) la riga del titolo del primo album
int ArchivioMusicale::metodo4()
{
	if (content.empty()) return -1;
	vector<int> T;
	vector<vector<char>> M = chiusura(content, T);
	return riga(M[T[0]]);
}
