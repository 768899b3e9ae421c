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
  for (auto& al : content) {
    auto a = al.getAutore();
    if (cnt.find(a) == cnt.end()) order.push_back(a);
    cnt[a]++;
    sum[a] += al.getPrezzo();
  }
  auto best = order.front();
  for (auto& a : order)
    if (cnt[a] > cnt[best]) best = a;  // strict > keeps the earlier one
  return sum[best];
}

// m2: price at idx n/2 once sorted. nth_element is enough, no full sort needed
int ArchivioMusicale::metodo2() {
  if (content.empty()) return -1;
  auto pr = std::vector<int>{};
  pr.reserve(content.size());
  for (auto& al : content) pr.push_back(al.getPrezzo());
  auto mid = pr.begin() + pr.size() / 2;
  std::nth_element(pr.begin(), mid, pr.end());
  return *mid;
}

namespace {

using Adj = std::unordered_map<std::string, std::vector<std::string>>;

Adj mkAdj(std::list<Album>& lst) {
  auto g = Adj{};
  for (auto& al : lst) g[al.getTitolo()].push_back(al.getCollegamentoA());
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
    for (auto& nxt : it->second)
      if (seen.insert(nxt).second) q.push(nxt);
  }
  return static_cast<int>(seen.size());
}

}  // namespace

int ArchivioMusicale::metodo3() {
  if (content.empty()) return -1;
  auto g = mkAdj(content);
  auto mx = -1;
  for (auto& kv : g) mx = std::max(mx, bfsCnt(g, kv.first));  // every key is some album's title
  return mx;
}

int ArchivioMusicale::metodo4() {
  if (content.empty()) return -1;
  auto g = mkAdj(content);
  return bfsCnt(g, content.front().getTitolo());
}
