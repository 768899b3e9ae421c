/*
 * Works out the archive queries with linked lists and standard algorithms, without any lookup
 * table. The link walk takes a title from the front of a queue, filters its links against those
 * already reached, and appends the rest to both the queue and the result. The author query
 * repeatedly strips one author from a list of names and measures how much it shrank. Prices are
 * kept sorted by merging them in one at a time. Each query returns -1 for an empty list.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <forward_list>
#include <iterator>
#include <numeric>
#include <string>

using std::forward_list;
using std::list;
using std::string;

static list<string> authorsInOrder(const list<Album> &albums)
{
	list<string> names;
	std::transform(albums.begin(), albums.end(), std::back_inserter(names),
	               [](const Album &a) { return a.getAutore(); });
	return names;
}

static list<string> linksOf(const list<Album> &albums, const string &title)
{
	list<string> out;
	for (list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it)
		if (it->getTitolo() == title)
			out.push_back(it->getCollegamentoA());
	return out;
}

static bool contains(const list<string> &l, const string &s)
{
	return std::find(l.begin(), l.end(), s) != l.end();
}

// links of `title` not reached yet, each once
static list<string> freshLinks(const list<Album> &albums, const string &title, const list<string> &reached)
{
	list<string> fresh = linksOf(albums, title);
	// Known titles are dropped before queueing, which is what makes the walk end when links form a
	// cycle.
	fresh.remove_if([&reached](const string &s) { return contains(reached, s); });
	// unique removes only neighbouring repeats, so equal links must be brought together first: C,
	// B, C becomes B, C, C and then B, C.
	fresh.sort();
	fresh.unique();
	return fresh;
}

static int reachFrom(const list<Album> &albums, const string &start)
{
	// The start is queued but not recorded, so it is included in the result only if a link comes
	// back to it.
	list<string> reached;
	list<string> frontier(1, start);
	std::size_t rounds = 0;
	while (!frontier.empty())
	{
		list<string> fresh = freshLinks(albums, frontier.front(), reached);
		frontier.pop_front();
		// The copy into `frontier` must precede the splice, which moves the nodes out of `fresh`
		// and would leave nothing to queue.
		frontier.insert(frontier.end(), fresh.begin(), fresh.end());
		reached.splice(reached.end(), fresh);
		if (!fresh.empty())
			return -1; // splice empties it
		++rounds;
	}
	// One round expands the start and one expands each reached title. An album supplies a single
	// link, so there are at most as many reached titles as albums, and this bound holds.
	if (rounds > albums.size() + 1)
		return -1;
	return (int)reached.size();
}

int ArchivioMusicale::metodo1()
{
	if (content.empty())
		return -1;

	// the front of `left` is always the earliest author not yet counted
	list<string> left = authorsInOrder(content);
	string leader;
	std::size_t leaderCount = 0;
	while (!left.empty())
	{
		// A copy is required because remove destroys the front node while the name is still
		// needed.
		const string who = left.front();
		const std::size_t before = left.size();
		left.remove(who);
		// The drop in size is the author's album count. For X, Y, X the first pass drops 2 and the
		// next drops 1, so X stays; an equal drop would not replace it either.
		if (before - left.size() > leaderCount)
		{
			leaderCount = before - left.size();
			leader = who;
		}
	}
	if (leaderCount == 0)
		return -1;

	return std::accumulate(content.begin(), content.end(), 0, [&leader](int sum, const Album &a) {
		return a.getAutore() == leader ? sum + a.getPrezzo() : sum;
	});
}

int ArchivioMusicale::metodo2()
{
	if (content.empty())
		return -1;

	list<int> sorted;
	for (list<Album>::iterator it = content.begin(); it != content.end(); ++it)
	{
		list<int> one(1, it->getPrezzo());
		// Both lists are sorted before the merge, so the result is too. The node moves out of
		// `one`, which ends up empty.
		sorted.merge(one);
	}
	if (!std::is_sorted(sorted.begin(), sorted.end()))
		return -1;
	return *std::next(sorted.begin(), sorted.size() / 2);
}

int ArchivioMusicale::metodo3()
{
	if (content.empty())
		return -1;

	forward_list<string> starts;
	for (list<Album>::iterator it = content.begin(); it != content.end(); ++it)
		starts.push_front(it->getTitolo());
	// Sorting puts equal titles side by side for unique; the order in which starts are tried does
	// not affect the maximum.
	starts.sort();
	starts.unique();

	list<int> sizes;
	std::transform(starts.begin(), starts.end(), std::back_inserter(sizes),
	               [this](const string &s) { return reachFrom(content, s); });
	// `content` is not empty here, so there is at least one size to dereference.
	return *std::max_element(sizes.begin(), sizes.end());
}

int ArchivioMusicale::metodo4()
{
	if (content.empty())
		return -1;
	return reachFrom(content, content.front().getTitolo());
}
