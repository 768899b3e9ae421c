/*
 * Produces four values from the album list, or -1 when it is empty. metodo1 keeps first position
 * and album count per author in an ordered map, and metodo2 erases minimum prices until the upper
 * median is the lowest left. The other two count distinct titles reachable by one or more links:
 * metodo3 recurses over a multimap from each title, while metodo4 builds a TitleGraph and walks it
 * with a queue.
 */
#include "ArchivioMusicale.h"
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

/* metodo1: prima posizione e numero di album per ogni autore */
int ArchivioMusicale::metodo1() {
  if (content.empty()) return -1;
  std::map<std::string, std::pair<int, int>> info;  // autore -> (prima posizione, album)
  int k = 0;
  for (const Album &a : content) {
    // insert does nothing for an author already present, so the first position survives and only
    // the count grows.
    auto ins = info.insert({a.getAutore(), {k, 0}});
    ins.first->second.second++;
    k++;
  }
  std::string vince;
  int primo = -1, quanti = 0;
  for (const auto &e : info) {
    // The map iterates in name order, so ties must be settled by first position. The first entry
    // always wins on count, which is at least 1 against 0, before primo is compared.
    if (e.second.second > quanti || (e.second.second == quanti && e.second.first < primo)) {
      vince = e.first;
      primo = e.second.first;
      quanti = e.second.second;
    }
  }
  int tot = 0;
  for (const Album &a : content)
    if (a.getAutore() == vince) tot += a.getPrezzo();
  return tot;
}

/* metodo2: the lowest price is removed n/2 times, then the lowest left is it */
int ArchivioMusicale::metodo2() {
  if (content.empty()) return -1;
  std::list<int> left;
  for (std::list<Album>::const_iterator a = content.begin(); a != content.end(); ++a) left.push_back(a->getPrezzo());
  // No loop condition is needed: n/2 is less than n for a non-empty list, so a price is still left
  // when remove hits 0.
  for (int remove = (int)left.size() / 2; ; --remove) {
    std::list<int>::iterator low = left.begin();
    for (std::list<int>::iterator p = left.begin(); p != left.end(); ++p)
      if (*p < *low) low = p;
    if (remove == 0) return *low;
    left.erase(low);
  }
}

/* metodo3: ricorsione su una multimap titolo -> collegamento */
static void scendi(const std::multimap<std::string, std::string> &m, const std::string &t, std::set<std::string> &v) {
  // Recursing only into newly inserted titles ends the descent on cycles. The starting title is
  // not in v unless some link leads back to it.
  auto r = m.equal_range(t);
  for (auto i = r.first; i != r.second; ++i)
    if (v.insert(i->second).second) scendi(m, i->second, v);
}

int ArchivioMusicale::metodo3() {
  if (content.empty()) return -1;
  std::multimap<std::string, std::string> m;
  for (const Album &a : content) m.emplace(a.getTitolo(), a.getCollegamentoA());
  int mx = -1;
  // A title shared by several albums has several entries, so its walk is repeated with the same
  // result.
  for (const auto &e : m) {
    std::set<std::string> v;
    scendi(m, e.first, v);
    if ((int)v.size() > mx) mx = v.size();
  }
  return mx;
}

/* metodo4: graph of title nodes joined by pointers, walked breadth first */
struct TitleNode {
  std::string name;
  std::vector<TitleNode *> next;
};

// Owns one heap node per distinct name, so pointers in next stay valid while all grows, and the
// destructor frees each node once.
struct TitleGraph {
  std::vector<TitleNode *> all;

  TitleNode *lookup(const std::string &name) {
    for (TitleNode *n : all)
      if (n->name == name) return n;
    all.push_back(new TitleNode{name, {}});
    return all.back();
  }
  explicit TitleGraph(const std::list<Album> &albums) {
    for (const Album &a : albums) {
      TitleNode *from = lookup(a.getTitolo());
      from->next.push_back(lookup(a.getCollegamentoA()));
    }
  }
  ~TitleGraph() {
    for (TitleNode *n : all) delete n;
  }
  TitleGraph(const TitleGraph &) = delete;
  TitleGraph &operator=(const TitleGraph &) = delete;

  int countFrom(TitleNode *start) const {
    std::set<TitleNode *> seen;
    std::deque<TitleNode *> queue{start};
    while (!queue.empty()) {
      TitleNode *cur = queue.front();
      queue.pop_front();
      for (TitleNode *nb : cur->next)
        if (seen.insert(nb).second) queue.push_back(nb);
    }
    return (int)seen.size();
  }
};

int ArchivioMusicale::metodo4() {
  if (content.empty()) return -1;
  TitleGraph g(content);
  // The first title already has a node from the constructor, so lookup adds none.
  return g.countFrom(g.lookup(content.front().getTitolo()));
}
