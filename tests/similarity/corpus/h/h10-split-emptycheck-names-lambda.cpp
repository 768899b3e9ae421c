#include "ArchivioMusicale.h"
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using std::string;
using std::vector;

typedef vector<vector<char>> Matrice;

// 1) coppie (autore, posizione) ordinate: ogni autore diventa un blocco e il
//    primo elemento del blocco porta la sua prima posizione
int ArchivioMusicale::metodo1()
{
	if (!content.empty()) {
		vector<std::pair<string, int>> coppie;
		int k = 0;
		for (const Album& a : content) coppie.push_back({a.getAutore(), k++});
		std::sort(coppie.begin(), coppie.end());

		string chi;
		int quanti = 0, primo = 0;
		std::size_t s = 0;
		while (s < coppie.size()) {
			std::size_t e = s;
			while (e < coppie.size() && coppie[e].first == coppie[s].first) e++;
			int c = (int)(e - s);
			if (c > quanti || (c == quanti && coppie[s].second < primo)) {
				quanti = c;
				primo = coppie[s].second;
				chi = coppie[s].first;
			}
			s = e;
		}
		int somma = 0;
		for (const Album& a : content)
			if (a.getAutore() == chi) somma += a.getPrezzo();
		return somma;
	} else {
		return -1;
	}
}

// 2) il prezzo con meno di n/2+1 prezzi minori e almeno n/2+1 minori o uguali
int ArchivioMusicale::metodo2()
{
	if (!content.empty()) {
		vector<int> v;
		for (const Album& a : content) v.push_back(a.getPrezzo());
		int tot = (int)v.size(), mezzo = tot / 2;
		for (int x : v) {
			int minori = 0, minoriUguali = 0;
			for (int y : v) {
				if (y < x) minori++;
				if (y <= x) minoriUguali++;
			}
			if (minori <= mezzo && mezzo < minoriUguali) return x;
		}
		return v[0];  // un prezzo con quel rango esiste sempre
	} else {
		return -1;
	}
}

// matrice di adiacenza; tit[i] e' il vertice del titolo dell'album i
static Matrice adiacenze(const std::list<Album>& albums, vector<int>& tit)
{
	vector<string> vertici;
	auto vertice = [&vertici](const string& s) {
		auto it = std::find(vertici.begin(), vertici.end(), s);
		if (it != vertici.end()) return (int)(it - vertici.begin());
		vertici.push_back(s);
		return (int)vertici.size() - 1;
	};
	vector<std::pair<int, int>> archi;
	for (const Album& a : albums) {
		int t = vertice(a.getTitolo());
		int l = vertice(a.getCollegamentoA());
		tit.push_back(t);
		archi.push_back({t, l});
	}
	int V = (int)vertici.size();
	Matrice m(V, vector<char>(V, 0));
	for (auto& arco : archi) m[arco.first][arco.second] = 1;
	return m;
}

// chiusura transitiva (Warshall): dopo, m[i][j] dice se j si raggiunge da i con almeno un passo
static void chiudi(Matrice& m)
{
	int V = (int)m.size();
	for (int k = 0; k < V; k++)
		for (int i = 0; i < V; i++)
			if (m[i][k])
				for (int j = 0; j < V; j++)
					if (m[k][j]) m[i][j] = 1;
}

static int contaRiga(const vector<char>& r)
{
	return (int)std::count(r.begin(), r.end(), 1);
}

// 3) la riga piu' piena fra i titoli degli album
int ArchivioMusicale::metodo3()
{
	if (!content.empty()) {
		vector<int> tit;
		Matrice m = adiacenze(content, tit);
		chiudi(m);
		int migliore = -1;
		for (int t : tit) migliore = std::max(migliore, contaRiga(m[t]));
		return migliore;
	} else {
		return -1;
	}
}

// 4) la riga del primo titolo
int ArchivioMusicale::metodo4()
{
	if (!content.empty()) {
		vector<int> tit;
		Matrice m = adiacenze(content, tit);
		chiudi(m);
		return contaRiga(m[tit[0]]);
	} else {
		return -1;
	}
}
