/*
 * Copies the album list into a vector for each query and works by index, answering -1 when there
 * are no albums. Author totals use parallel arrays, and the middle price comes from sorting whole
 * albums with cheaper. Link queries build an adjacency map from titles and hand it to dfs, which
 * creates fresh visited marks and a counter for the recursive dfsFrom. The start is left unmarked,
 * so it counts only if reached through a link.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

typedef std::map<std::string, std::vector<std::string> > Adjacency;

static Adjacency adjacencyOf(const std::vector<Album>& v)
{
	Adjacency adj;
	for (size_t i = 0; i < v.size(); i++)
		adj[v[i].getTitolo()].push_back(v[i].getCollegamentoA());
	return adj;
}

// recursive depth-first search, counting each title when it is first marked
static void dfsFrom(const Adjacency& adj, const std::string& node, std::map<std::string, bool>& visited,
		    int& count)
{
	Adjacency::const_iterator out = adj.find(node);
	// A title that only appears as a target has no entry and ends the branch.
	if (out == adj.end())
		return;
	const std::vector<std::string>& next = out->second;
	for (size_t i = 0; i < next.size(); i++) {
		// operator[] adds a false entry for an unseen title, which is why the total is kept in
		// count and not read from the map's size.
		if (!visited[next[i]]) {
			// Marking comes before the recursion so a cycle stops: A->B, B->A from A counts B,
			// then A, and returns 2.
			visited[next[i]] = true;
			count++;
			dfsFrom(adj, next[i], visited, count);
		}
	}
}

static int dfs(const Adjacency& adj, const std::string& start)
{
	std::map<std::string, bool> visited;
	int count = 0;
	dfsFrom(adj, start, visited, count);
	return count;
}

static bool cheaper(const Album& a, const Album& b)
{
	if (a.getPrezzo() != b.getPrezzo())
		return a.getPrezzo() < b.getPrezzo();
	// Type only orders albums of equal price, so it does not affect the price that metodo2
	// returns.
	return a.getTipo() < b.getTipo();
}

int ArchivioMusicale::metodo1()
{
	std::vector<Album> v(content.begin(), content.end());
	if (v.size() == 0)
		return -1;

	// parallel arrays: distinct authors in order of appearance, their count and their total
	std::vector<std::string> authors;
	std::vector<int> tally;
	std::vector<int> sums;
	for (size_t i = 0; i < v.size(); i++) {
		size_t k = 0;
		while (k < authors.size() && authors[k] != v[i].getAutore())
			k++;
		// k has run past the end, so the author is new; all three arrays grow together to keep
		// index k valid in each.
		if (k == authors.size()) {
			authors.push_back(v[i].getAutore());
			tally.push_back(0);
			sums.push_back(0);
		}
		tally[k]++;
		sums[k] += v[i].getPrezzo();
	}

	size_t top = 0;
	for (size_t k = 1; k < authors.size(); k++)
		if (tally[k] > tally[top])
			top = k;
	return sums[top];
}

int ArchivioMusicale::metodo2()
{
	std::vector<Album> v(content.begin(), content.end());
	if (v.size() == 0)
		return -1;
	std::sort(v.begin(), v.end(), cheaper);
	// Prices 4, 6, 9, 15 give index 2, so 9.
	return v[v.size() / 2].getPrezzo();
}

int ArchivioMusicale::metodo3()
{
	std::vector<Album> v(content.begin(), content.end());
	if (v.size() == 0)
		return -1;
	Adjacency adj = adjacencyOf(v);
	int best = -1;
	// Albums sharing a title repeat the same search, which costs time but leaves the maximum
	// unchanged.
	for (size_t i = 0; i < v.size(); i++)
		best = std::max(best, dfs(adj, v[i].getTitolo()));
	return best;
}

int ArchivioMusicale::metodo4()
{
	std::vector<Album> v(content.begin(), content.end());
	if (v.size() == 0)
		return -1;
	return dfs(adjacencyOf(v), v[0].getTitolo());
}
