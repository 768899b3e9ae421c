/*
 * Answers four album queries with multimaps and small helpers, following links by recursion. For
 * the author query, one table of prices per author feeds both the choice of the author and the
 * sum. For the link queries, a table of title links is built once per call and walked from one
 * title or from each distinct title. Every method falls through to -1 when content is empty.
 */
#include "ArchivioMusicale.h"
#include <iterator>
#include <map>
#include <set>
#include <string>

typedef std::multimap<std::string, std::string> LinkTable;
typedef std::multimap<std::string, int> AuthorTable;

static LinkTable linksByTitle(const std::list<Album> &albums) {
  LinkTable table;
  for (const Album &a : albums)
    table.insert(std::make_pair(a.getTitolo(), a.getCollegamentoA()));
  return table;
}

// All recursive calls share the same seen set, so a title is descended into only the first time it
// is inserted, and cycles end. Depth grows with the length of the link chain.
static void follow(const LinkTable &table, const std::string &here,
                   std::set<std::string> &seen) {
  auto range = table.equal_range(here);
  for (LinkTable::const_iterator e = range.first; e != range.second; ++e)
    if (seen.insert(e->second).second)
      follow(table, e->second, seen);
}

static int walkLinks(const LinkTable &table, const std::string &from) {
  std::set<std::string> seen;
  follow(table, from, seen);
  return (int)seen.size();
}

// Takes the list as well as the table because list order settles ties: only a strictly larger
// count replaces the leader, so the earliest author stays.
static std::string leadingAuthor(const std::list<Album> &albums,
                                 const AuthorTable &byAuthor) {
  std::string leader;
  std::size_t most = 0;
  for (const Album &a : albums) {
    std::size_t c = byAuthor.count(a.getAutore());
    if (c > most) {
      most = c;
      leader = a.getAutore();
    }
  }
  return leader;
}

static int totalOf(const AuthorTable &byAuthor, const std::string &author) {
  int sum = 0;
  auto range = byAuthor.equal_range(author);
  for (auto e = range.first; e != range.second; ++e)
    sum += e->second;
  return sum;
}

int ArchivioMusicale::metodo1() {
  if (!content.empty()) {
    AuthorTable byAuthor;
    for (const Album &a : content)
      byAuthor.insert(std::make_pair(a.getAutore(), a.getPrezzo()));
    return totalOf(byAuthor, leadingAuthor(content, byAuthor));
  }
  return -1;
}

int ArchivioMusicale::metodo2() {
  if (!content.empty()) {
    std::multimap<int, std::string> byPrice;
    for (const Album &a : content)
      byPrice.insert(std::make_pair(a.getPrezzo(), a.getTitolo()));
    auto pos = byPrice.begin();
    // Five prices step 2 places to the exact middle, while four also step 2 and give the higher of
    // the two middle ones.
    std::advance(pos, byPrice.size() / 2);
    return pos->first;
  }
  return -1;
}

int ArchivioMusicale::metodo3() {
  if (!content.empty()) {
    LinkTable table = linksByTitle(content);
    int best = -1;
    // Moving to upper_bound visits each distinct title once, however many albums carry it.
    for (auto t = table.begin(); t != table.end();
         t = table.upper_bound(t->first)) {
      int n = walkLinks(table, t->first);
      if (n > best)
        best = n;
    }
    return best;
  }
  return -1;
}

int ArchivioMusicale::metodo4() {
  if (!content.empty())
    return walkLinks(linksByTitle(content), content.front().getTitolo());
  return -1;
}
