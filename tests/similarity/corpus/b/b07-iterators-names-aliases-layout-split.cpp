/*
 * Replaces strings with small consecutive numbers so that later steps can use plain vectors.
 * Numbering does this for authors in metodo1 and for titles in buildNet, which produces the link
 * lists and the start node of each album. breadthFirst then walks the numbered net, leaving
 * marking and queueing to markSuccessors and adding up what it returns. The origin is not marked
 * beforehand, so it counts only if some link leads to it. An empty album list gives -1 in all four
 * methods.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <queue>
#include <string>
#include <vector>

namespace
{

typedef std::map<std::string, int> NumberTable;
typedef std::vector<int> IntList;
typedef std::vector<IntList> Successors;
typedef std::list<Album>::const_iterator AlbumIter;

// gives 0, 1, 2, ... to strings, in the order they first turn up
class Numbering
{
public:
  int numberOf(const std::string& key)
  {
    NumberTable::const_iterator hit = table.find(key);
    if (hit != table.end())
      return hit->second;
    // The table size is the next free number because entries are not removed: after A and B get 0
    // and 1, a new key gets 2.
    const int next = static_cast<int>(table.size());
    table.insert(std::make_pair(key, next));
    return next;
  }
  int count() const { return static_cast<int>(table.size()); }

private:
  NumberTable table;
};

struct Net
{
  Successors succ;   // succ[n]: where node n links to
  IntList startOf;   // node of each album's title, in list order
};

Net buildNet(const std::list<Album>& all)
{
  Numbering nums;
  Net net;
  for (AlbumIter it = all.begin(); it != all.end(); ++it)
  {
    const int src = nums.numberOf(it->getTitolo());
    const int dst = nums.numberOf(it->getCollegamentoA());
    // Both numbers are assigned before the resize, so src and dst are valid indices; a node that
    // is only a target keeps an empty list.
    net.succ.resize(nums.count());
    net.succ[src].push_back(dst);
    net.startOf.push_back(src);
  }
  return net;
}

// queues every unmarked successor of node n, and returns how many it marked
int markSuccessors(const Net& net, int n, std::vector<char>& marked, std::queue<int>& pending)
{
  int fresh = 0;
  for (IntList::const_iterator s = net.succ[n].begin(); s != net.succ[n].end(); ++s)
  {
    if (marked[*s])
      continue;
    // Marked when queued and not when taken out, so two nodes linking to the same successor count
    // it once.
    marked[*s] = 1;
    ++fresh;
    pending.push(*s);
  }
  return fresh;
}

int breadthFirst(const Net& net, int origin)
{
  std::vector<char> marked(net.succ.size(), 0);
  std::queue<int> pending;
  pending.push(origin);
  int total = 0;
  while (!pending.empty())
  {
    const int n = pending.front();
    pending.pop();
    // If the origin is queued again through a cycle, its successors are already marked and add
    // nothing.
    total += markSuccessors(net, n, marked, pending);
  }
  return total;
}

} // namespace

int ArchivioMusicale::metodo1()
{
  if (content.empty())
    return -1;
  // numbers follow first appearance, so on a tie the smaller number wins
  Numbering artists;
  IntList howMany, sumOf;
  for (AlbumIter it = content.begin(); it != content.end(); ++it)
  {
    const int who = artists.numberOf(it->getAutore());
    // Resizing keeps existing totals and gives a new author a zero before the increments below.
    howMany.resize(artists.count(), 0);
    sumOf.resize(artists.count(), 0);
    ++howMany[who];
    sumOf[who] += it->getPrezzo();
  }
  int top = 0;
  for (int who = 1; who < artists.count(); ++who)
    if (howMany[who] > howMany[top])
      top = who;
  return sumOf[top];
}

int ArchivioMusicale::metodo2()
{
  if (content.empty())
    return -1;
  // histogram of prices, then climb it up to position n/2
  std::map<int, int> perPrice;
  for (AlbumIter it = content.begin(); it != content.end(); ++it)
    ++perPrice[it->getPrezzo()];
  int left = static_cast<int>(content.size()) / 2;
  for (std::map<int, int>::const_iterator p = perPrice.begin(); p != perPrice.end(); ++p)
  {
    // For prices 10, 10, 20, 30, left starts at 2. Price 10 has two albums, so left drops to 0,
    // and 20 is returned, the same as index 2 in sorted order.
    if (left < p->second)
      return p->first;
    left -= p->second;
  }
  // The counts add up to n and n/2 is smaller than n, so the loop returns first.
  return -1;
}

int ArchivioMusicale::metodo3()
{
  if (content.empty())
    return -1;
  const Net net = buildNet(content);
  // -1 marks a node not walked yet; a walk's result is not negative, so the two cannot be
  // confused, and repeated titles reuse the stored count.
  IntList cache(net.succ.size(), -1);
  int top = -1;
  for (IntList::const_iterator n = net.startOf.begin(); n != net.startOf.end(); ++n)
  {
    if (cache[*n] < 0)
      cache[*n] = breadthFirst(net, *n);
    if (cache[*n] > top)
      top = cache[*n];
  }
  return top;
}

int ArchivioMusicale::metodo4()
{
  if (content.empty())
    return -1;
  const Net net = buildNet(content);
  return breadthFirst(net, net.startOf.front());
}
