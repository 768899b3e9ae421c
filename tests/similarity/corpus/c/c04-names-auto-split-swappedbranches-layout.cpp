/*
 * Computes four figures from the album list, with -1 standing for an empty list. Authors and
 * titles pass through a NumberTable, which lets the tallies and the link graph use plain vectors
 * indexed by number. For the graph, buildArrows has collectEdges number the titles and list the
 * edges, then groups the edges by source; reachedCount walks the result. metodo3 takes the best
 * walk over the distinct album titles, and metodo4 does one walk from the first album.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

// each distinct string gets a number 0,1,2,... in the order it first shows up
struct NumberTable
{
   std::unordered_map<std::string, int> numbers;

   int numberFor(const std::string& text)
   {
      std::unordered_map<std::string, int>::iterator where = numbers.find(text);
      if (where == numbers.end())
      {
         // Must be taken before the insert, while the size still equals the next free number.
         int next = (int)numbers.size();
         numbers.emplace(text, next);
         return next;
      }
      return where->second;
   }
   int size() const { return (int)numbers.size(); }
};

struct Arrows
{
   std::vector<int> titleOf;              // title number of each album, in list order
   std::vector<std::vector<int>> out;     // out[t] = numbers of the links leaving t
};

typedef std::vector<std::pair<int, int>> EdgeList;

// Fills names and arrows.titleOf as a side effect and returns the edges separately, since
// arrows.out cannot be sized until both ends of each edge have a number.
static EdgeList collectEdges(const std::list<Album>& albums, NumberTable& names, Arrows& arrows)
{
   EdgeList edges;
   for (const Album& al : albums)
   {
      int src = names.numberFor(al.getTitolo());
      int dst = names.numberFor(al.getCollegamentoA());
      arrows.titleOf.push_back(src);
      edges.push_back({src, dst});
   }
   return edges;
}

static Arrows buildArrows(const std::list<Album>& albums)
{
   NumberTable names;
   Arrows arrows;
   EdgeList edges = collectEdges(albums, names, arrows);
   // names now also covers titles that appear only as link targets, so each number a walk can meet
   // is a valid index into out.
   arrows.out.resize(names.size());
   for (const std::pair<int, int>& e : edges) arrows.out[e.first].push_back(e.second);
   return arrows;
}

static int reachedCount(const Arrows& arrows, int from)
{
   // from is not marked in advance. It is counted if a cycle returns to it, so an album linking to
   // itself gives 1.
   std::vector<char> hit(arrows.out.size(), 0);
   std::vector<int> todo;
   todo.push_back(from);
   int total = 0;
   while (!todo.empty())
   {
      int cur = todo.back();
      todo.pop_back();
      for (int nxt : arrows.out[cur])
      {
         if (hit[nxt]) continue;
         hit[nxt] = 1;
         ++total;
         todo.push_back(nxt);
      }
   }
   return total;
}

int ArchivioMusicale::metodo1()
{
   if (content.empty()) return -1;
   NumberTable people;
   std::vector<int> albumsOf, moneyOf;
   for (const Album& al : content)
   {
      int who = people.numberFor(al.getAutore());
      // Equality means this author was numbered just now and has no slot yet; the else branch adds
      // one to both vectors before they are indexed.
      if (who != (int)albumsOf.size()) {}
      else
      {
         albumsOf.push_back(0);
         moneyOf.push_back(0);
      }
      albumsOf[who]++;
      moneyOf[who] += al.getPrezzo();
   }
   // Numbers follow first appearance and the comparison is strict, so on a tie the author met
   // earlier in the list stays leader.
   int leader = 0;
   for (int who = 1; who < (int)albumsOf.size(); ++who)
      if (albumsOf[who] > albumsOf[leader]) leader = who;
   return moneyOf[leader];
}

int ArchivioMusicale::metodo2()
{
   if (content.empty()) return -1;
   std::vector<int> cost;
   for (const Album& al : content) cost.push_back(al.getPrezzo());
   // Index size/2 is the upper middle for an even count: prices 10, 20, 30, 40 give 30.
   std::vector<int>::iterator mid = cost.begin() + cost.size() / 2;
   std::nth_element(cost.begin(), mid, cost.end());
   return *mid;
}

int ArchivioMusicale::metodo3()
{
   if (content.empty()) return -1;
   Arrows arrows = buildArrows(content);
   std::vector<char> tried(arrows.out.size(), 0);
   int top = -1;
   for (int t : arrows.titleOf)
   {
      // Albums sharing a title share a number and all their links, so one walk per number is
      // enough.
      if (!tried[t])
      {
         tried[t] = 1;
         top = std::max(top, reachedCount(arrows, t));
      }
   }
   return top;
}

int ArchivioMusicale::metodo4()
{
   if (content.empty()) return -1;
   Arrows arrows = buildArrows(content);
   return reachedCount(arrows, arrows.titleOf[0]);
}
