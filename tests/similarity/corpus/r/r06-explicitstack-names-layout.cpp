/*
 * Answers the four archive queries, with -1 for an empty list. For the link queries makeGraph
 * lists the links of each title, and solve returns the size of a title's reachable set, calling
 * walk to fill it when the cache lacks it. The author query compares counts and first positions,
 * and the price query indexes a sorted vector.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>
typedef std::map<std::string, std::vector<std::string>> LinkLists;
typedef std::map<std::string, std::set<std::string>> Cache;

static LinkLists makeGraph(const std::list<Album>& albums) {
  LinkLists gr;
  for (auto& al : albums) gr[al.getTitolo()].push_back(al.getCollegamentoA());
  return gr;
}

static void walk(const LinkLists& gr, const std::string& src, Cache& cache, std::set<std::string>& out) {
  std::vector<std::string> stk{src};
  while (!stk.empty()) {
    std::string x = stk.back();
    stk.pop_back();
    auto row = gr.find(x);
    if (row == gr.end()) continue;
    for (auto& y : row->second) {
      if (!out.insert(y).second) continue;
      auto hit = cache.find(y);
      if (hit != cache.end())
        out.insert(hit->second.begin(), hit->second.end());
      else
        stk.push_back(y);
    }
  }
}

static int solve(const LinkLists& gr, const std::string& src, Cache& cache) {
  auto hit = cache.find(src);
  if (hit == cache.end()) {
    std::set<std::string> out;
    walk(gr, src, cache, out);
    // Written only after walk has finished, so each cached set is complete.
    hit = cache.emplace(src, std::move(out)).first;
  }
  return (int)hit->second.size();
}

int ArchivioMusicale::metodo1() {
  if (content.empty()) return -1;
  std::map<std::string, int> freq, pos;
  int k = 0;
  for (auto& al : content) {
    freq[al.getAutore()]++;
    pos.emplace(al.getAutore(), k++);
  }
  std::string who;
  int bestF = -1, bestP = 0;
  for (auto& [name, f] : freq)
    if (f > bestF || (f == bestF && pos[name] < bestP)) bestF = f, bestP = pos[name], who = name;
  int tot = 0;
  for (auto& al : content)
    if (al.getAutore() == who) tot += al.getPrezzo();
  return tot;
}

int ArchivioMusicale::metodo2() {
  if (content.empty()) return -1;
  std::vector<int> v;
  for (auto& al : content) v.push_back(al.getPrezzo());
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

int ArchivioMusicale::metodo3() {
  if (content.empty()) return -1;
  LinkLists gr = makeGraph(content);
  Cache cache;
  int res = 0;
  // The keys of gr are the distinct album titles, so each is solved once.
  for (auto& e : gr) res = std::max(res, solve(gr, e.first, cache));
  return res;
}

int ArchivioMusicale::metodo4() {
  if (content.empty()) return -1;
  LinkLists gr = makeGraph(content);
  Cache cache;
  return solve(gr, content.front().getTitolo(), cache);
}
