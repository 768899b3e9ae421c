/*
 * Copies the list into C arrays and derives author spending, the upper median price and link reach
 * from them. The reach methods copy titles and links, let visit walk them by index, and release
 * both arrays once the result is known. Asserts state the expected sizes along the way; their
 * conditions change nothing, so a build with NDEBUG gives the same results. An empty list gives
 * -1.
 */
#include "ArchivioMusicale.h"
#include <cstdlib>
#include <cstring>
#include <cassert>

static char *copyStr(const std::string &src)
{
	char *out = new char[src.size() + 1];
	strcpy(out, src.c_str());
	// strlen stops at the first null character, so it can be shorter than size() but not longer.
	assert(strlen(out) <= src.size());
	return out;
}

static void release(char **tab, int len)
{
	for (int k = 0; k < len; k++) delete[] tab[k];
	delete[] tab;
}

static int byValue(const void *l, const void *r)
{
	int a = *(const int *)l, b = *(const int *)r;
	// Ordering by comparison avoids the overflow of a subtraction; equal values must give 0 for
	// qsort.
	if (a >= b) {
		if (a == b) return 0;
		return 1;
	}
	return -1;
}

int ArchivioMusicale::metodo1()
{
	int cnt = (int)content.size();
	if (cnt == 0) return -1;
	char **who = new char *[cnt];
	int *cost = new int[cnt];
	int k = 0;
	for (std::list<Album>::iterator a = content.begin(); a != content.end(); a++, k++) {
		who[k] = copyStr(a->getAutore());
		cost[k] = a->getPrezzo();
	}
	int lead = 0, leadNum = -1;
	for (k = 0; k < cnt; k++) {
		int num = 0;
		for (int m = 0; m < cnt; m++)
			if (strcmp(who[k], who[m]) != 0) continue; else num++;
		// An equal count is skipped too, so the earliest leading author stays.
		if (num <= leadNum) continue;
		leadNum = num;
		lead = k;
	}
	int sum = 0;
	for (k = 0; k < cnt; k++)
		if (strcmp(who[k], who[lead]) == 0) sum += cost[k];
	// Each author matches itself in the inner loop, so the best count is at least 1.
	assert(leadNum >= 1);
	release(who, cnt);
	delete[] cost;
	return sum;
}

int ArchivioMusicale::metodo2()
{
	int cnt = (int)content.size();
	if (cnt == 0) return -1;
	int *arr = new int[cnt];
	int k = 0;
	for (std::list<Album>::iterator a = content.begin(); a != content.end(); a++) arr[k++] = a->getPrezzo();
	assert(k == cnt);
	qsort(arr, cnt, sizeof(int), byValue);
	// For 2, 5, 5, 11 the index is 2, so the result is 5.
	int out = arr[cnt / 2];
	delete[] arr;
	return out;
}

static int visit(char **names, char **links, int cnt, const char *from)
{
	const char **done = new const char *[cnt];
	// Room for the start plus one push for each distinct link, which is at most cnt + 1 in total.
	const char **pile = new const char *[cnt + 1];
	int ndone = 0, sp = 0;
	pile[sp++] = from;
	while (sp > 0) {
		const char *now = pile[--sp];
		for (int k = 0; k < cnt; k++) {
			if (strcmp(names[k], now) == 0) {
				int q;
				for (q = 0; q < ndone; q++)
					if (strcmp(done[q], links[k]) == 0) break;
				// The search stopped early, so this link was already found. Skipping it keeps
				// cycles from looping and done within cnt entries.
				if (q < ndone) continue;
				done[ndone++] = links[k];
				pile[sp++] = links[k];
				assert(sp <= cnt + 1);
			}
		}
	}
	// done and pile hold borrowed pointers, so the strings themselves are left to the caller.
	delete[] done;
	delete[] pile;
	return ndone;
}

int ArchivioMusicale::metodo3()
{
	int cnt = (int)content.size();
	if (cnt == 0) return -1;
	char **names = new char *[cnt];
	char **links = new char *[cnt];
	int k = 0;
	for (std::list<Album>::iterator a = content.begin(); a != content.end(); a++, k++) {
		names[k] = copyStr(a->getTitolo());
		links[k] = copyStr(a->getCollegamentoA());
	}
	int top = -1;
	for (k = 0; k < cnt; k++) {
		// Starting at names[k] does not count that title by itself; it is counted if a link leads
		// to it.
		int got = visit(names, links, cnt, names[k]);
		if (got <= top) continue;
		top = got;
	}
	release(names, cnt);
	release(links, cnt);
	return top;
}

int ArchivioMusicale::metodo4()
{
	int cnt = (int)content.size();
	if (cnt == 0) return -1;
	char **names = new char *[cnt];
	char **links = new char *[cnt];
	int k = 0;
	for (std::list<Album>::iterator a = content.begin(); a != content.end(); a++, k++) {
		names[k] = copyStr(a->getTitolo());
		links[k] = copyStr(a->getCollegamentoA());
	}
	int got = visit(names, links, cnt, names[0]);
	// visit returned a plain count, so nothing still points into these arrays.
	release(names, cnt);
	release(links, cnt);
	return got;
}
