/*
 * Derives the album figures by giving authors and titles an index on first sight and working on
 * vectors indexed that way. Prices are kept sorted as they are read, so the median is a plain
 * lookup. For links, Reach first collects the arcs, then computes the closure, and the two link
 * methods read row counts from it. They look up only titles of listed albums, which the
 * constructor has already indexed.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

using namespace std;

int
ArchivioMusicale::metodo1()
{
   if (content.empty())
      return -1;

   // authors get an index the first time they show up
   vector<string> who;
   vector<int> albumsOf;
   vector<int> cashOf;
   for (auto it = content.begin(); it != content.end(); ++it) {
      size_t a = 0;
      while (a < who.size() && who[a] != it->getAutore())
         ++a;
      // All three vectors get a slot at once, which makes index a valid for the two updates below.
      if (a == who.size()) {
         who.push_back(it->getAutore());
         albumsOf.push_back(0);
         cashOf.push_back(0);
      }
      albumsOf[a]++;
      cashOf[a] += it->getPrezzo();
   }
   size_t best = 0;
   // An equal count does not displace best, so the author who appeared first keeps a tie.
   for (size_t a = 1; a < who.size(); ++a)
      if (albumsOf[a] > albumsOf[best])
         best = a;
   return cashOf[best];
}

int
ArchivioMusicale::metodo2()
{
   if (content.empty())
      return -1;

   // keep the prices ordered as they come in
   vector<int> ordered;
   for (auto it = content.begin(); it != content.end(); ++it) {
      auto p = it->getPrezzo();
      size_t pos = ordered.size();
      ordered.push_back(p);
      // Stops at the first price not greater than p, so the part before pos stays in order; on an
      // empty vector the loop is skipped and p stays at index 0.
      while (pos > 0 && ordered[pos - 1] > p) {
         ordered[pos] = ordered[pos - 1];
         --pos;
      }
      ordered[pos] = p;
   }
   return ordered[ordered.size() / 2];
}

// conn[i][j]: title j is reachable from title i (one or more steps),
// filled by the transitive closure over the ids
struct Reach
{
   vector<string> ids;
   vector<vector<bool>> conn;

   int idOf(const string& t)
   {
      for (size_t i = 0; i < ids.size(); ++i)
         if (ids[i] == t)
            return (int)i;
      ids.push_back(t);
      return (int)ids.size() - 1;
   }

   // The arcs are stored first because conn needs the final number of titles, link targets
   // included.
   explicit Reach(const list<Album>& albums)
   {
      vector<pair<int, int>> arcs;
      for (auto it = albums.begin(); it != albums.end(); ++it) {
         int from = idOf(it->getTitolo());
         int to = idOf(it->getCollegamentoA());
         arcs.push_back(make_pair(from, to));
      }
      auto m = ids.size();
      conn.assign(m, vector<bool>(m, false));
      for (size_t e = 0; e < arcs.size(); ++e)
         conn[arcs[e].first][arcs[e].second] = true;

      // Pass k allows title k as an intermediate stop, hence its place as the outer loop. For 0->2
      // and 2->1, pass 2 joins them into conn[0][1].
      for (size_t k = 0; k < m; ++k)
         for (size_t i = 0; i < m; ++i)
            if (conn[i][k])
               for (size_t j = 0; j < m; ++j)
                  if (conn[k][j])
                     conn[i][j] = true;
   }

   // i must be an index handed out before conn was sized. Title i itself is counted only if it
   // lies on a cycle.
   int reachedFrom(int i) const
   {
      int c = 0;
      for (size_t j = 0; j < conn[i].size(); ++j)
         if (conn[i][j])
            ++c;
      return c;
   }
};

int
ArchivioMusicale::metodo3()
{
   if (content.empty())
      return -1;

   Reach c(content);
   int best = 0;
   // start only from titles of real albums
   for (auto it = content.begin(); it != content.end(); ++it) {
      int r = c.reachedFrom(c.idOf(it->getTitolo()));
      if (r > best)
         best = r;
   }
   return best;
}

int
ArchivioMusicale::metodo4()
{
   if (content.empty())
      return -1;

   Reach c(content);
   return c.reachedFrom(c.idOf(content.front().getTitolo()));
}
