#include "ArchivioMusicale.h"
#include <algorithm>
#include <set>
#include <string>
#include <vector>

// metodo1: take the author of the first album left, count and remove all of
// that author's albums from a scratch copy, repeat until the copy is empty.
// Authors come up in the order of their first album, so '>' keeps the
// earliest one on a tie.
static void nextAuthor(std::list<Album>& left, int& bestCount, int& bestTotal)
{
	if (left.empty())
		return;
	const std::string who = left.front().getAutore();
	int count = 0, total = 0;
	std::list<Album>::iterator it = left.begin();
	while (it != left.end())
	{
		if (it->getAutore() == who)
		{
			count++;
			total += it->getPrezzo();
			it = left.erase(it);
		}
		else
			++it;
	}
	if (count > bestCount)
	{
		bestCount = count;
		bestTotal = total;
	}
	nextAuthor(left, bestCount, bestTotal);
}

int ArchivioMusicale::metodo1()
{
	if (content.empty())
		return -1;
	std::list<Album> left = content;
	int bestCount = 0;
	int bestTotal = 0;
	nextAuthor(left, bestCount, bestTotal);
	return bestTotal;
}

// metodo2: keep the prices sorted while reading them
static void insertFrom(std::list<Album>::const_iterator it, std::list<Album>::const_iterator end, std::vector<int>& sorted)
{
	if (it == end)
		return;
	int p = it->getPrezzo();
	sorted.insert(std::upper_bound(sorted.begin(), sorted.end(), p), p);
	insertFrom(++it, end, sorted);
}

int ArchivioMusicale::metodo2()
{
	if (content.empty())
		return -1;
	std::vector<int> sorted;
	insertFrom(content.begin(), content.end(), sorted);
	return sorted[sorted.size() / 2];
}

// Closure: a title is reached when it is the link of an album whose title is
// the start or already reached. Sweep the list adding links until a sweep
// adds nothing.
static void sweep(const std::list<Album>& albums, const std::string& start, std::set<std::string>& reached)
{
	bool grew = false;
	for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it)
	{
		std::string from = it->getTitolo();
		if (from != start && reached.count(from) == 0)
			continue;
		if (reached.insert(it->getCollegamentoA()).second)
			grew = true;
	}
	if (grew)
		sweep(albums, start, reached);
}

static std::set<std::string> closureFrom(const std::list<Album>& albums, const std::string& start)
{
	std::set<std::string> reached;
	sweep(albums, start, reached);
	return reached;
}

int ArchivioMusicale::metodo3()
{
	if (content.empty())
		return -1;
	std::set<std::string> starts;
	for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
		starts.insert(it->getTitolo());
	std::size_t largest = 0;
	for (std::set<std::string>::const_iterator s = starts.begin(); s != starts.end(); ++s)
		largest = std::max(largest, closureFrom(content, *s).size());
	return (int)largest;
}

int ArchivioMusicale::metodo4()
{
	if (content.empty())
		return -1;
	return (int)closureFrom(content, content.front().getTitolo()).size();
}
