// my solution
#include "ArchivioMusicale.h"

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

typedef std::pair<std::string, std::string> Arc;

// Ignores the link, which lets closure look up a title with a key whose second member plays no
// part.
static bool byTitle(const Arc& left, const Arc& right) { return left.first < right.first; }

/*
 * arcs sorted by their title
 */
static std::vector<Arc> sortedArcs(const std::list<Album>& albumList)
{
    std::vector<Arc> arcs;
	for (std::list<Album>::const_iterator p = albumList.begin(); p != albumList.end(); ++p)
		arcs.push_back(Arc(p->getTitolo(), p->getCollegamentoA()));
    // The binary search in closure and the duplicate check in metodo3 both need equal titles side
    // by side.
    std::stable_sort(arcs.begin(), arcs.end(), byTitle);
    return arcs;
}

// Counts distinct titles reached from origin by following arcs, with a stack of titles still to
// expand. Origin itself is counted only if an arc leads to it: A to B and B to A give 2 from A.
// Requires arcs ordered by byTitle.
static int closure(const std::vector<Arc>& arcs, const std::string& origin)
{
    std::set<std::string> inside;
    std::vector<std::string> frontier(1, origin);
    while (frontier.size() > 0)
{
		Arc key(frontier.back(), "");
		frontier.pop_back();
		// An empty range, for a title that no album bears, just ends that branch.
		std::pair<std::vector<Arc>::const_iterator, std::vector<Arc>::const_iterator> range =
		    std::equal_range(arcs.begin(), arcs.end(), key, byTitle);
    	for (std::vector<Arc>::const_iterator q = range.first; q != range.second; ++q)
{
		    // Only a newly inserted title is pushed, so circular arcs cannot keep the loop going.
		    if (inside.insert(q->second).second) frontier.push_back(q->second);
		}
    }
    return (int)inside.size();
}

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    /* one row per album */
    std::vector<std::tuple<std::string, int, int>> rows;
    int position = 0;
	for (std::list<Album>::iterator p = content.begin(); p != content.end(); ++p)
		rows.push_back(std::make_tuple(p->getAutore(), position++, p->getPrezzo()));
    // Brings an author's rows together with the lowest position first, which is what groupFirst
    // reads.
    std::sort(rows.begin(), rows.end());
    int bestCount = 0, bestFirst = 0, bestSum = 0;
    std::size_t from = 0;
    while (from < rows.size())
    {
		std::size_t to = from;
		int sum = 0;
		while (to < rows.size() && std::get<0>(rows[to]) == std::get<0>(rows[from]))
{
		    sum += std::get<2>(rows[to]);
		    to++;
		}
		int groupCount = (int)(to - from), groupFirst = std::get<1>(rows[from]);
		// Groups arrive in name order, so a tie on count has to be settled by list position.
		// Counts 2 and 2 with first positions 3 and 1 leave the second group as the best.
		if (groupCount > bestCount || (groupCount == bestCount && groupFirst < bestFirst))
{
		    bestCount = groupCount;
		    bestFirst = groupFirst;
		    bestSum = sum;
		}
		// Jumps past the whole group; the inner loop took at least one row, so from grows each
		// round.
		from = to;
    }
    return bestSum;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::vector<int> v;
	for (std::list<Album>::iterator p = content.begin(); p != content.end(); ++p)
		v.push_back(p->getPrezzo());
    std::sort(v.begin(), v.end());
    // In range since v is not empty; an even count yields the larger of the two middle prices.
    return v[v.size() / 2];
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    std::vector<Arc> arcs = sortedArcs(content);
    int answer = 0;
	for (std::size_t i = 0; i < arcs.size(); ++i)
{
		// Walks once per title, at the first arc of its run.
		if (i > 0 && arcs[i].first == arcs[i - 1].first) continue;
		answer = std::max(answer, closure(arcs, arcs[i].first));
    }
    return answer;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    // The temporary vector lives until the call has returned, and closure keeps no reference to
    // it.
    return closure(sortedArcs(content), content.begin()->getTitolo());
}
