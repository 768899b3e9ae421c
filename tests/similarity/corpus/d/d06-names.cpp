/*
 * Answers four queries on the album list: top author's price total, median price, largest link
 * reach and reach from the first album. The author search and the sums recurse along the list,
 * qsortRange orders a copy of the prices, and explore marks linked titles that countMarked
 * tallies. The marks belong to one start only, so metodo3 makes a new map for each album. Each
 * query returns -1 on an empty list.
 */
#include "ArchivioMusicale.h"
#include <map>
#include <string>
#include <vector>

using namespace std;

typedef list<Album>::const_iterator Cur;

// quanti album di aut da it fino alla fine
static int howMany(Cur cur, Cur last, const string& who)
{
	if (cur == last)
		return 0;
	int here = (cur->getAutore() == who) ? 1 : 0;
	return here + howMany(next(cur), last, who);
}

static int priceSum(Cur cur, Cur last, const string& who)
{
	if (cur == last)
		return 0;
	int here = (cur->getAutore() == who) ? cur->getPrezzo() : 0;
	return here + priceSum(next(cur), last, who);
}

// cerca l'autore con piu' album; a parita' resta quello trovato prima
static void findTop(Cur cur, Cur first, Cur last, string& topAuthor, int& topTimes)
{
	if (cur == last)
		return;
	// The count spans the whole list, first to last, while cur alone moves on; counting from cur
	// would miss earlier albums.
	int cnt = howMany(first, last, cur->getAutore());
	if (cnt > topTimes) {
		topTimes = cnt;
		topAuthor = cur->getAutore();
	}
	findTop(next(cur), first, last, topAuthor, topTimes);
}

int ArchivioMusicale::metodo1()
{
	if (content.empty())
		return -1;
	string topAuthor = "";
	// Any real count is 1 or more, so the first author always replaces this.
	int topTimes = -1;
	findTop(content.begin(), content.begin(), content.end(), topAuthor, topTimes);
	return priceSum(content.begin(), content.end(), topAuthor);
}

static void qsortRange(vector<int>& w, int lo, int hi)
{
	if (lo >= hi)
		return;
	int pivot = w[(lo + hi) / 2];
	int i = lo, j = hi;
	while (i <= j) {
		while (w[i] < pivot)
			i++;
		while (w[j] > pivot)
			j--;
		// Without the check, crossed indexes would swap elements already on their proper sides.
		if (i <= j) {
			int tmp = w[i];
			w[i] = w[j];
			w[j] = tmp;
			i++;
			j--;
		}
	}
	// For 1, 2, 3 the middle 2 is swapped with itself, leaving j = 0 and i = 2: index 1 is already
	// in place and both calls end at once.
	qsortRange(w, lo, j);
	qsortRange(w, i, hi);
}

int ArchivioMusicale::metodo2()
{
	if (content.empty())
		return -1;
	vector<int> costs;
	for (const Album& disc : content)
		costs.push_back(disc.getPrezzo());
	// The bounds are inclusive, hence size minus one; the cast comes first so that the subtraction
	// is done in int.
	qsortRange(costs, 0, (int)costs.size() - 1);
	return costs[costs.size() / 2];
}

static void explore(const list<Album>& discs, const string& name, map<string, bool>& marked)
{
	for (const Album& disc : discs) {
		if (disc.getTitolo() == name) {
			string target = disc.getCollegamentoA();
			// A title already marked is not explored again, so each distinct link is followed once
			// and cycles end.
			if (!marked[target]) {
				marked[target] = true;
				explore(discs, target, marked);
			}
		}
	}
}

static int countMarked(const map<string, bool>& marked)
{
	int k = 0;
	for (auto& w : marked)
		if (w.second)
			k++;
	return k;
}

int ArchivioMusicale::metodo3()
{
	if (content.empty())
		return -1;
	int largest = -1;
	// Albums sharing a title repeat the same walk and give the same count, which leaves the
	// maximum unchanged.
	for (const Album& disc : content) {
		map<string, bool> marked;
		explore(content, disc.getTitolo(), marked);
		int k = countMarked(marked);
		if (k > largest)
			largest = k;
	}
	return largest;
}

int ArchivioMusicale::metodo4()
{
	if (content.empty())
		return -1;
	map<string, bool> marked;
	explore(content, content.front().getTitolo(), marked);
	return countMarked(marked);
}
