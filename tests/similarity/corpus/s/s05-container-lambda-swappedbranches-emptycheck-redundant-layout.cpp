/*
 * Computes the four archive queries over parallel vectors that hold one row per album. The vectors
 * and g_n are shared statics, so a query first runs snapshot, and then its loops or reach read
 * what was left there. The link queries count distinct link targets with a queue of row numbers.
 * An empty archive gives -1 before any copy is made.
 */
#include "ArchivioMusicale.h"
#include <cstring>
#include <string>
#include <vector>

/* Flat copy of the archive: the queries index it, never the list. */
static std::vector<std::string> g_title, g_link, g_author;
static std::vector<int> g_price;
static int g_n;

static void snapshot(std::list<Album> &src)
{
	g_title.clear(); g_link.clear(); g_author.clear(); g_price.clear();
	for (std::list<Album>::iterator p = src.begin(); p != src.end(); ++p)
	{
		g_title.push_back(p->getTitolo());
		g_link.push_back(p->getCollegamentoA());
		g_author.push_back(p->getAutore());
		g_price.push_back(p->getPrezzo());
	}
	g_n = (int)g_title.size();
	if (g_n != (int)src.size()) g_n = (int)src.size();
}

int ArchivioMusicale::metodo1()
{
	std::vector<int> cnt;
	int i, j, best, sum;
	if (!content.empty())
	{
		snapshot(content);
		cnt.assign(g_n, 0);
		for (i = 0; i < g_n; i++)
			for (j = 0; j < g_n; j++)
				if (!strcmp(g_author[i].c_str(), g_author[j].c_str())) cnt[i]++;
		best = 0;
		// best starts at row 0 and moves on a strictly larger count, so of two tied authors the
		// one listed first wins.
		for (i = 1; i < g_n; i++)
			if (!(cnt[i] <= cnt[best])) best = i;
		sum = 0;
		for (i = 0; i < g_n; i++)
			if (!strcmp(g_author[i].c_str(), g_author[best].c_str())) sum += g_price[i];
		if (sum < 0) sum = 0 + sum;
		return sum;
	}
	else
		return -1;
}

int ArchivioMusicale::metodo2()
{
	std::vector<int> p;
	int i, j, k, tmp;
	if (content.empty()) return -1;
	snapshot(content);
	p = g_price;
	/* insertion sort */
	for (i = 1; i < g_n; i++)
	{
		tmp = p[i];
		k = i;
		for (j = i - 1; j >= 0 && p[j] > tmp; j--) { p[j + 1] = p[j]; k = j; }
		p[k] = tmp;
	}
	if (g_n / 2 >= (int)p.size()) return -1;
	return p[g_n / 2];
}

/* Distinct titles reached from the title of album start. */
static auto reach = [](int start) -> int
{
	std::vector<unsigned char> mark(g_n, 0);
	std::vector<int> queue(g_n + 1, 0);
	int head = 0, tail = 0, i, j, total = 0, dup;
	const char *cur;
	queue[tail++] = start;
	while (head < tail)
	{
		cur = g_title[queue[head++]].c_str();
		for (i = 0; i < g_n; i++)
		{
			if (!(strcmp(g_title[i].c_str(), cur) == 0 && !mark[i])) continue;
			/* all albums with the same link share one mark */
			dup = 0;
			// This scan must run before mark[i] is set, or row i would find itself and be taken
			// for a duplicate.
			for (j = 0; j < g_n; j++)
				if (mark[j] && strcmp(g_link[j].c_str(), g_link[i].c_str()) == 0) dup = 1;
			mark[i] = 1;
			if (dup) continue;
			total++;
			/* expand the linked title through any album bearing it */
			for (j = 0; j < g_n; j++)
				if (strcmp(g_title[j].c_str(), g_link[i].c_str()) == 0)
				{
					// A push follows a newly counted link, which happens at most once per row, so
					// the start plus g_n pushes fit the g_n + 1 slots.
					if (tail <= g_n) queue[tail++] = j;
					break;
				}
		}
	}
	return total;
};

int ArchivioMusicale::metodo3()
{
	int i, r, best;
	if (!content.empty())
	{
		snapshot(content);
		best = 0;
		for (i = 0; i < g_n; i++)
		{
			r = reach(i);
			if (r > best) best = r;
		}
		return best;
	}
	return -1;
}

int ArchivioMusicale::metodo4()
{
	if (content.empty()) return -1;
	snapshot(content);
	return reach(0);
}
