/*
 * Four queries on content, each returning -1 for an empty list. The author total and the first
 * link query work on the list directly with nested scans, the middle price comes from a min-heap,
 * and the last link query copies the albums into title pairs and walks those with a stack. Both
 * walks count distinct link targets, so the starting title is included only when a link leads to
 * it.
 */
#include "ArchivioMusicale.h"
#include <functional>
#include <queue>
#include <set>
#include <stack>
#include <string>
#include <utility>
#include <vector>

// 1) an author's albums are counted starting from their first album; an
//    author met again later was already counted there
int ArchivioMusicale::metodo1()
{
	if (content.empty())
		return -1;
	std::set<std::string> counted;
	int leaderAlbums = 0;
	int leaderTotal = 0;
	for (std::list<Album>::const_iterator a = content.begin(); a != content.end(); ++a)
	{
		const std::string author = a->getAutore();
		if (!counted.insert(author).second)
			continue;
		int albums = 0;
		int total = 0;
		// Starting at a misses nothing: the insert succeeded, so no earlier album has this author.
		for (std::list<Album>::const_iterator b = a; b != content.end(); ++b)
		{
			if (b->getAutore() != author)
				continue;
			++albums;
			total += b->getPrezzo();
		}
		// Strictly greater keeps the author met first on a tie. The first author has at least one
		// album and so replaces the initial 0.
		if (albums > leaderAlbums)
		{
			leaderAlbums = albums;
			leaderTotal = total;
		}
	}
	return leaderTotal;
}

// 2) smallest on top; pop half of them
int ArchivioMusicale::metodo2()
{
	if (content.empty())
		return -1;
	std::priority_queue<int, std::vector<int>, std::greater<int>> smallest;
	for (std::list<Album>::iterator a = content.begin(); a != content.end(); ++a)
		smallest.push(a->getPrezzo());
	std::size_t half = content.size() / 2;
	for (std::size_t k = 0; k < half; k++)
		smallest.pop();
	// For prices 7, 2, 5, half is 1: popping 2 leaves 5 on top.
	return smallest.top();
}

// 3) a stack of titles, and the walk repeated for every album
int ArchivioMusicale::metodo3()
{
	if (content.empty())
		return -1;
	int best = -1;
	for (std::list<Album>::const_iterator s = content.begin(); s != content.end(); ++s)
	{
		std::vector<std::string> todo(1, s->getTitolo());
		std::set<std::string> got;
		while (!todo.empty())
		{
			std::string now = todo.back();
			todo.pop_back();
			for (std::list<Album>::const_iterator a = content.begin(); a != content.end(); ++a)
				if (a->getTitolo() == now && got.insert(a->getCollegamentoA()).second)
					todo.push_back(a->getCollegamentoA());
		}
		if ((int)got.size() > best)
			best = got.size();
	}
	return best;
}

typedef std::vector<std::pair<std::string, std::string>> Links;

static Links linksOf(const std::list<Album>& albums)
{
	Links links;
	for (std::list<Album>::const_iterator a = albums.begin(); a != albums.end(); ++a)
		links.push_back(std::make_pair(a->getTitolo(), a->getCollegamentoA()));
	return links;
}

static int walk(const Links& links, const std::string& from)
{
	std::stack<std::string> open;
	std::set<std::string> closed;
	open.push(from);
	while (!open.empty())
	{
		std::string here = open.top();
		open.pop();
		for (Links::const_iterator l = links.begin(); l != links.end(); ++l)
		{
			if (l->first != here || closed.count(l->second) != 0)
				continue;
			// Closed when pushed rather than when popped, so two links to one title cannot stack
			// it twice.
			closed.insert(l->second);
			open.push(l->second);
		}
	}
	return closed.size();
}

// 4)
int ArchivioMusicale::metodo4()
{
	if (content.empty())
		return -1;
	Links links = linksOf(content);
	// linksOf keeps list order, so the first pair holds the first album's title.
	return walk(links, links.front().first);
}
