#include "ArchivioMusicale.h"
#include <algorithm>
#include <set>
#include <string>
#include <vector>

// metodo1: take the author of the first album left, count and remove all of
// that author's albums from a scratch copy, repeat until the copy is empty.
// Authors come up in the order of their first album, so '>' keeps the
// earliest one on a tie.
int ArchivioMusicale::metodo1()
{
	if (content.empty())
		return -1;
	std::list<Album> left = content;
	int bestCount = 0;
	int bestTotal = 0;
	while (!left.empty())
	{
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
	}
	return bestTotal;
}

// metodo2: keep the prices sorted while reading them
int ArchivioMusicale::metodo2()
{
	if (content.empty())
		return -1;
	std::vector<int> sorted;
	for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
	{
		int p = it->getPrezzo();
		sorted.insert(std::upper_bound(sorted.begin(), sorted.end(), p), p);
	}
	return sorted[sorted.size() / 2];
}

// Closure: a title is reached when it is the link of an album whose title is
// the start or already reached. Sweep the list adding links until a sweep
// adds nothing.
static std::set<std::string> closureFrom(const std::list<Album>& albums, const std::string& start)
{
	std::set<std::string> reached;
	bool grew = true;
	while (grew)
	{
		grew = false;
		for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it)
		{
			std::string from = it->getTitolo();
			if (from != start && reached.count(from) == 0)
				continue;
			if (reached.insert(it->getCollegamentoA()).second)
				grew = true;
		}
	}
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
