/*
 * Runs the author, price and link queries with iterators over vectors copied from content.
 * countFrom does the link work for both metodo3 and metodo4: it takes a title off pending, finds
 * the albums bearing it and adds their unseen links to visited and pending. Its result is the size
 * of visited. An empty list gives -1.
 */
#include "ArchivioMusicale.h"
#include <vector>
#include <string>

using namespace std;

int ArchivioMusicale::metodo1()
{
	if (content.empty())
		return -1;
	vector<Album> v(content.begin(), content.end());
	string best = "";
	int maxCount = -1;
	for (vector<Album>::iterator p = v.begin(); p != v.end(); ++p)
	{
		int cnt = 0;
		for (vector<Album>::iterator q = v.begin(); q != v.end(); ++q)
		{
			if (q->getAutore() == p->getAutore())
				cnt++;
		}
		// Counts start at 1 and maxCount at -1, so the first album sets best; later authors need
		// strictly more albums to take over.
		if (cnt > maxCount)
		{
			maxCount = cnt;
			best = p->getAutore();
		}
	}
	int sum = 0;
	for (vector<Album>::iterator p = v.begin(); p != v.end(); ++p)
	{
		if (p->getAutore() == best)
			sum += p->getPrezzo();
	}
	return sum;
}

int ArchivioMusicale::metodo2()
{
	if (content.empty())
		return -1;
	vector<int> prices;
	for (list<Album>::iterator it = content.begin(); it != content.end(); it++)
		prices.push_back(it->getPrezzo());
	int n = prices.size();
	for (vector<int>::iterator a = prices.begin(); a != prices.end(); ++a)
	{
		// For the last element a + 1 equals end(), so the inner loop does not run.
		for (vector<int>::iterator b = a + 1; b != prices.end(); ++b)
		{
			if (*b < *a)
			{
				int tmp = *a;
				*a = *b;
				*b = tmp;
			}
		}
	}
	return prices[n / 2];
}

static int countFrom(vector<Album>& v, string start)
{
	vector<string> visited;
	vector<string> pending;
	pending.push_back(start);
	while (pending.size() > 0)
	{
		// A copy is needed, since pop_back destroys the element and later push_back calls reuse
		// its place.
		string cur = pending[pending.size() - 1];
		pending.pop_back();
		for (vector<Album>::iterator p = v.begin(); p != v.end(); ++p)
		{
			if (p->getTitolo() != cur)
				continue;
			string nxt = p->getCollegamentoA();
			bool found = false;
			for (vector<string>::iterator s = visited.begin(); s != visited.end(); ++s)
			{
				if (*s == nxt)
					found = true;
			}
			// The check keeps visited free of duplicates, so its size is the number of distinct
			// titles reached. The start is among them only if a link points back to it.
			if (!found)
			{
				visited.push_back(nxt);
				pending.push_back(nxt);
			}
		}
	}
	return visited.size();
}

int ArchivioMusicale::metodo3()
{
	if (content.empty())
		return -1;
	vector<Album> v(content.begin(), content.end());
	int maxCount = -1;
	for (vector<Album>::iterator p = v.begin(); p != v.end(); ++p)
	{
		int val = countFrom(v, p->getTitolo());
		if (val > maxCount)
			maxCount = val;
	}
	return maxCount;
}

int ArchivioMusicale::metodo4()
{
	if (content.empty())
		return -1;
	vector<Album> v(content.begin(), content.end());
	return countFrom(v, v.begin()->getTitolo());
}
