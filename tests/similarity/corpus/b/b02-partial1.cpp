/*
 * Mixes standard containers for the author query with C memory and C strings for the others; an
 * empty content gives -1. For links, leggiArchi copies each title and link into an array of Arco,
 * conta searches it with a stack, and liberaArchi releases it. That order matters, because conta
 * works with pointers into the copied strings.
 */
#include "ArchivioMusicale.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

int ArchivioMusicale::metodo1() {
	if (content.empty()) return -1;

	std::map<std::string, int> perArtist;
	for (auto p = content.cbegin(); p != content.cend(); ++p) perArtist[p->getAutore()] += 1;

	/* in ordine di lista: vince il primo che ha il conteggio piu alto */
	auto winner = std::string();
	auto winnerN = 0;
	for (auto p = content.cbegin(); p != content.cend(); ++p) {
		const auto hit = perArtist.find(p->getAutore());
		// An equal count is skipped as well, so a later author cannot displace the current winner.
		if (hit->second <= winnerN) continue;
		winnerN = hit->second;
		winner = hit->first;
	}

	auto sum = 0;
	for (auto p = content.cbegin(); p != content.cend(); ++p)
		if (p->getAutore() == winner) sum += p->getPrezzo();
	return sum;
}

static int confrontaInt(const void* a, const void* b) {
	int x = *(const int*)a;
	int y = *(const int*)b;
	// Yields -1, 0 or 1 without subtracting the values, which could overflow for large opposite
	// signs. For 2 and 5 it is 0 - 1 = -1.
	return (x > y) - (x < y);
}

int ArchivioMusicale::metodo2() {
	int n = (int)content.size();
	if (n == 0) return -1;
	int* p = (int*)malloc(n * sizeof(int));
	int i = 0;
	for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) p[i++] = it->getPrezzo();
	qsort(p, n, sizeof(int), confrontaInt);
	int r = p[n / 2];
	free(p);
	return r;
}

/* un arco da titolo a link, come stringhe C */
struct Arco {
	char* da;
	char* a;
};

static char* copiaC(const std::string& s) {
	// The extra byte holds the terminator. The caller owns the result and must release it with
	// free.
	char* c = (char*)malloc(strlen(s.c_str()) + 1);
	strcpy(c, s.c_str());
	return c;
}

static Arco* leggiArchi(std::list<Album>& l, int* n) {
	*n = (int)l.size();
	Arco* archi = (Arco*)malloc(*n * sizeof(Arco));
	int i = 0;
	for (std::list<Album>::iterator it = l.begin(); it != l.end(); ++it) {
		archi[i].da = copiaC(it->getTitolo());
		archi[i].a = copiaC(it->getCollegamentoA());
		i++;
	}
	return archi;
}

static void liberaArchi(Arco* archi, int n) {
	// The strings go first, since their pointers are read from the array that is freed last.
	for (int i = 0; i < n; i++) {
		free(archi[i].da);
		free(archi[i].a);
	}
	free(archi);
}

/* titoli distinti raggiunti da partenza: pila e visti sono array di puntatori negli archi */
static int conta(const Arco* archi, int n, const char* partenza) {
	const char** visti = (const char**)malloc(n * sizeof(char*));
	// Each arc pushes its link at most once, so n entries plus the starting title is the upper
	// limit.
	const char** pila = (const char**)malloc((n + 1) * sizeof(char*));
	int nv = 0, cima = 0;
	pila[cima++] = partenza;
	while (cima > 0) {
		const char* t = pila[--cima];
		for (int i = 0; i < n; i++) {
			if (strcmp(archi[i].da, t) != 0) continue;
			int j;
			for (j = 0; j < nv; j++)
				if (strcmp(visti[j], archi[i].a) == 0) break;
			if (j == nv) {
				// Only the pointer is stored; the text still belongs to archi, so freeing the two
				// arrays leaves it intact.
				visti[nv++] = archi[i].a;
				pila[cima++] = archi[i].a;
			}
		}
	}
	free(visti);
	free(pila);
	return nv;
}

int ArchivioMusicale::metodo3() {
	if (content.empty()) return -1;
	int n;
	Arco* archi = leggiArchi(content, &n);
	int max = -1;
	for (int i = 0; i < n; i++) {
		int c = conta(archi, n, archi[i].da);
		if (c > max) max = c;
	}
	liberaArchi(archi, n);
	return max;
}

int ArchivioMusicale::metodo4() {
	if (content.empty()) return -1;
	int n;
	Arco* archi = leggiArchi(content, &n);
	int c = conta(archi, n, archi[0].da);
	liberaArchi(archi, n);
	return c;
}
