#include "ArchivioMusicale.h"
#include <algorithm>
#include <queue>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// m1: most albums -> sum of their prices. tie = whoever showed up first
int ArchivioMusicale::metodo1() {
  if (content.empty()) return -1;
  auto cnt = std::unordered_map<std::string, int>{};
  auto sum = std::unordered_map<std::string, int>{};
  auto order = std::vector<std::string>{};  // authors by first appearance
  for (auto it = content.begin(); it != content.end(); ++it) {
    auto a = it->getAutore();
    if (cnt.find(a) == cnt.end()) order.push_back(a);
    cnt[a]++;
    sum[a] += it->getPrezzo();
  }
  auto best = order.front();
  for (auto it = order.begin(); it != order.end(); ++it)
    if (cnt[*it] > cnt[best]) best = *it;  // strict > keeps the earlier one
  return sum[best];
}

// m2: price at idx n/2 once sorted. nth_element is enough, no full sort needed
int ArchivioMusicale::metodo2() {
  if (content.empty()) return -1;
  auto pr = std::vector<int>{};
  pr.reserve(content.size());
  for (auto it = content.begin(); it != content.end(); ++it) pr.push_back(it->getPrezzo());
  auto mid = pr.begin() + pr.size() / 2;
  std::nth_element(pr.begin(), mid, pr.end());
  return *mid;
}

namespace {

using Adj = std::unordered_map<std::string, std::vector<std::string>>;

Adj mkAdj(std::list<Album>& lst) {
  auto g = Adj{};
  for (auto it = lst.begin(); it != lst.end(); ++it) g[it->getTitolo()].push_back(it->getCollegamentoA());
  return g;
}

// bfs from src, src only counts if we get back to it
int bfsCnt(const Adj& g, const std::string& src) {
  auto seen = std::unordered_set<std::string>{};
  auto q = std::queue<std::string>{};
  q.push(src);
  while (!q.empty()) {
    auto cur = q.front();
    q.pop();
    auto it = g.find(cur);
    if (it == g.end()) continue;  // dead end, title nobody has
    for (auto nx = it->second.begin(); nx != it->second.end(); ++nx)
      if (seen.insert(*nx).second) q.push(*nx);
  }
  return static_cast<int>(seen.size());
}

}  // namespace

int ArchivioMusicale::metodo3() {
  if (content.empty()) return -1;
  auto g = mkAdj(content);
  auto mx = -1;
  for (auto kv = g.begin(); kv != g.end(); ++kv) mx = std::max(mx, bfsCnt(g, kv->first));  // every key is some album's title
  return mx;
}

int ArchivioMusicale::metodo4() {
  if (content.empty()) return -1;
  auto g = mkAdj(content);
  return bfsCnt(g, content.front().getTitolo());
}
