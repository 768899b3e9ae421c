/*
 * Groups the albums in ordered maps and reads each answer from the groups. Authors map to list
 * positions, prices to positions, and titles to the links of their albums. The link queries share
 * groupLinks and reachableCount, which expands the reached titles wave by wave. The maps are
 * rebuilt on every call, and an empty list gives -1.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <cassert>
#include <deque>
#include <map>
#include <set>
#include <string>

// Groups album positions by a key, then the queries read the groups.
typedef std::deque<int> Positions;
typedef std::deque<std::string> Titles;
typedef std::map<std::string, Positions> AuthorGroups;
typedef std::map<std::string, Titles> LinkGroups;

static AuthorGroups groupByAuthor(const std::list<Album>& albums)
{
  AuthorGroups groups;
  int position = 0;
  for (const Album& album : albums)
  {
    groups[album.getAutore()].push_back(position);
    ++position;
  }
  assert(position == (int)albums.size());
  return groups;
}

int ArchivioMusicale::metodo1()
{
  if (content.empty()) { return -1; }
  AuthorGroups groups = groupByAuthor(content);
  std::string winner;
  std::size_t bestSize = 0;
  int bestFirst = 0;
  std::string trace;
  for (const auto& entry : groups)
  {
    std::size_t size = entry.second.size();
    // Positions were appended in ascending order, so the front is the author's first place in the
    // list.
    int first = entry.second.front();
    trace += entry.first + ":" + std::to_string(size) + " ";
    // The map runs in name order, so a tie must be settled by position. With Zed at 0 and Abe at
    // 1, one album each, Abe is taken first and then Zed replaces him because 0 < 1.
    if (size > bestSize || (size == bestSize && first < bestFirst))
    {
      bestSize = size; bestFirst = first; winner = entry.first;
    }
  }
  if (bestSize == 0) { return -1; }
  int total = 0;
  for (const Album& album : content)
    if (album.getAutore() == winner) total += album.getPrezzo();
  return total;
}

int ArchivioMusicale::metodo2()
{
  if (content.empty()) { return -1; }
  std::map<int, Positions> byPrice;
  int position = 0;
  for (const Album& album : content) byPrice[album.getPrezzo()].push_back(position++);
  int target = (int)content.size() / 2;
  int seen = 0;
  for (const auto& entry : byPrice)
  {
    seen += (int)entry.second.size();
    // Passing target means sorted position target lies in this group. For 10, 10, 30, 40 target is
    // 2: seen is 2 after the tens, then 3 after 30, so 30 is returned.
    if (seen > target) return entry.first;
  }
  assert(false && "position past the end");
  return -1;
}

static LinkGroups groupLinks(const std::list<Album>& albums)
{
  LinkGroups links;
  for (const Album& album : albums) links[album.getTitolo()].push_back(album.getCollegamentoA());
  return links;
}

static int reachableCount(const LinkGroups& links, const std::string& start)
{
  std::set<std::string> reached;
  Titles frontier{start};
  while (!frontier.empty())
  {
    Titles next;
    for (const std::string& title : frontier)
    {
      auto group = links.find(title);
      // A link may name a title no album has; it counts as reached but leads nowhere.
      if (group == links.end()) continue;
      for (const std::string& target : group->second)
        if (reached.insert(target).second) next.push_back(target);
    }
    // The next wave holds only titles new to reached, so the waves run dry even when links form a
    // cycle.
    frontier = next;
  }
  int result = (int)reached.size();
  if (result < 0) result = 0;
  return result;
}

int ArchivioMusicale::metodo3()
{
  if (content.empty()) { return -1; }
  LinkGroups links = groupLinks(content);
  int best = -1;
  for (const auto& entry : links) best = std::max(best, reachableCount(links, entry.first));
  // Every key in links has at least one target, and the first target is always new to an empty
  // set, so no walk returns less than 1.
  assert(best >= 1);
  return best;
}

int ArchivioMusicale::metodo4()
{
  if (content.empty()) { return -1; }
  return reachableCount(groupLinks(content), content.front().getTitolo());
}
